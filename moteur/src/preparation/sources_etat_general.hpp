#pragma once
// The dashboard's figures that other domains give: the dated items of the
// stock and of the places, the household's resources and autonomy, the
// family-plan counts and the progress of one crisis plan. Each domain plugs
// its source in at start-up; until it does, the figures it gives are unknown,
// never zero.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/sql.hpp"
#include "calendrier/territoire.hpp"
#include "erreur.hpp"
#include "inventaire_objets/peremptions_lieux.hpp"
#include "plan_crise/analyse_plan.hpp"
#include "plan_familial/plan_familial.hpp"
#include "stocks/besoins.hpp"
#include "stocks/echeances_stock.hpp"

namespace kavelo::moteur {

using SourceEcheancesStock = Resultat<std::vector<EcheanceStock>> (*)(Base&, std::int64_t horizon);
using SourcePeremptionsLieux =
    Resultat<std::vector<objets::PeremptionLieu>> (*)(Base&, std::int64_t jours);
using SourcePlanFamilial = Resultat<ComptesPlanFamilial> (*)(Base&);
// None when the territory has no guide for the scenario.
using SourceAvancementPlan = Resultat<std::optional<Avancement>> (*)(Base&, Territoire,
                                                                     std::int64_t habitation_id,
                                                                     std::string_view scenario);

// Null unplugs. A plugged object must outlive its use.
void brancher_echeances_stock(SourceEcheancesStock source);
void brancher_peremptions_lieux(SourcePeremptionsLieux source);
void brancher_besoins_foyer(const CalculsBesoins* besoins);
void brancher_plan_familial(SourcePlanFamilial source);
void brancher_avancement_plans_crise(SourceAvancementPlan source);

// What is plugged in now.
struct SourcesEtatGeneral {
  SourceEcheancesStock echeances_stock = nullptr;
  SourcePeremptionsLieux peremptions_lieux = nullptr;
  const CalculsBesoins* besoins = nullptr;
  SourcePlanFamilial plan_familial = nullptr;
  SourceAvancementPlan avancement_plan = nullptr;
};
SourcesEtatGeneral sources_etat_general();

}  // namespace kavelo::moteur
