#pragma once
// The checks of a map track as an evacuation route for one scenario: its
// length and end, how far from home it starts, whether it crosses a flood
// zone, whether it climbs, whether it leads away from the hazard sites.

#include <optional>
#include <string_view>

#include "plan_crise/analyse_plan.hpp"
#include "plan_crise/couches_risque.hpp"
#include "plan_crise/trace.hpp"
#include "cartes/elements_carte.hpp"

namespace kavelo::moteur {

ItineraireAnalyse analyser_itineraire(const ElementCarte& trace, std::string_view scenario,
                                      const std::optional<Position>& lieu,
                                      const CouchesRisque& couches,
                                      const CataloguePreparation& catalogue);
// The same with the track already read from its geometry.
ItineraireAnalyse analyser_itineraire(const ElementCarte& trace, const TraceLue& lue,
                                      std::string_view scenario,
                                      const std::optional<Position>& lieu,
                                      const CouchesRisque& couches,
                                      const CataloguePreparation& catalogue);

}  // namespace kavelo::moteur
