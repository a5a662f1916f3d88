#include "preparation/sources_etat_general.hpp"

#include <atomic>

namespace kavelo::moteur {

namespace {
std::atomic<SourceEcheancesStock> echeances_stock{nullptr};
std::atomic<SourcePeremptionsLieux> peremptions_lieux{nullptr};
std::atomic<const CalculsBesoins*> besoins_foyer{nullptr};
std::atomic<SourcePlanFamilial> plan_familial{nullptr};
std::atomic<SourceAvancementPlan> avancement_plan{nullptr};
}  // namespace

void brancher_echeances_stock(SourceEcheancesStock source) {
  echeances_stock.store(source);
}
void brancher_peremptions_lieux(SourcePeremptionsLieux source) {
  peremptions_lieux.store(source);
}
void brancher_besoins_foyer(const CalculsBesoins* besoins) {
  besoins_foyer.store(besoins);
}
void brancher_plan_familial(SourcePlanFamilial source) {
  plan_familial.store(source);
}
void brancher_avancement_plans_crise(SourceAvancementPlan source) {
  avancement_plan.store(source);
}

SourcesEtatGeneral sources_etat_general() {
  return {echeances_stock.load(), peremptions_lieux.load(), besoins_foyer.load(),
          plan_familial.load(), avancement_plan.load()};
}

}  // namespace kavelo::moteur
