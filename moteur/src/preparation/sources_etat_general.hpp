#pragma once
// The dashboard's figures that other domains give: the dated items of the
// stock and of the places, the household's resources and autonomy, the
// family-plan counts and the progress of one crisis plan. Each domain plugs
// its source in at start-up; until it does, the figures it gives are unknown,
// never zero.

#include <cstdint>
#include <optional>
#include <span>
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

using SourceEcheancesStock = Resultat<std::vector<EcheanceStock>> (*)(Base&, std::int64_t horizon,
                                                                      std::int64_t aujourdhui);
using SourcePeremptionsLieux = Resultat<std::vector<objets::PeremptionLieu>> (*)(
    Base&, std::int64_t jours, std::int64_t aujourdhui);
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

// The needs calculators over resources already read: the autonomy then
// costs no second reading of the stock and of the main places' objects.
class RessourcesDejaLues : public CalculsBesoins {
 public:
  RessourcesDejaLues(const CalculsBesoins& calculs, const std::vector<ArticleStock>& ressources)
      : calculs_(calculs), ressources_(ressources) {}
  Resultat<std::vector<ArticleStock>> evaluer_besoins_foyer(Base&) const override {
    return ressources_;
  }
  Resultat<BesoinsDuJour> calculer_besoins_membres(Territoire territoire,
                                                   std::span<const Membre> membres,
                                                   std::span<const ArticleStock> ressources,
                                                   double jours,
                                                   std::int64_t aujourdhui) const override {
    return calculs_.calculer_besoins_membres(territoire, membres, ressources, jours, aujourdhui);
  }

 private:
  const CalculsBesoins& calculs_;
  const std::vector<ArticleStock>& ressources_;
};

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
