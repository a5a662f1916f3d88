#pragma once
// The checks of a family-plan meeting place for one scenario: flood zones,
// height against the home, nuclear planning zones, industrial sites.

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "plan_crise/analyse_plan.hpp"
#include "plan_crise/couches_risque.hpp"
#include "plan_familial/plan_familial.hpp"

namespace kavelo::moteur {

struct VerificationPoint {
  std::vector<ConstatPlan> constats;
  std::optional<double> denivele_m;  // point minus home
};

// The scenario key (exact) decides which checks run; the altitude
// difference is given whatever the scenario.
VerificationPoint verifier_point(std::string_view scenario, const std::optional<Position>& lieu,
                                 const Position& point, const CouchesRisque& couches,
                                 const CataloguePreparation& catalogue);

PointAnalyse analyser_point_rendez_vous(const RendezVousVue& rendez_vous, std::string_view scenario,
                                        const std::optional<Position>& lieu,
                                        const CouchesRisque& couches,
                                        const CataloguePreparation& catalogue);

}  // namespace kavelo::moteur
