#include "plan_crise/avancement_plan.hpp"

#include <vector>

#include "plan_crise/guides.hpp"
#include "plan_crise/plan_crise.hpp"
#include "plan_crise/questionnaire.hpp"

namespace kavelo::moteur {

Resultat<std::optional<Avancement>> avancement_plan_crise(Base& base, Territoire territoire,
                                                          std::int64_t habitation_id,
                                                          std::string_view scenario) {
  const GuideTexte* guide = nullptr;
  KAVELO_LIRE(guide, guide_texte(territoire, scenario));
  if (guide == nullptr) return std::optional<Avancement>();
  PlanCrise plan;
  KAVELO_LIRE(plan, charger_plan_crise(base, habitation_id, scenario));
  std::vector<ReponsePlan> questions;
  KAVELO_LIRE(questions, questions_plan_crise(base, habitation_id, scenario));
  return std::optional<Avancement>(compter_plan_rempli(*guide, plan, questions));
}

}  // namespace kavelo::moteur
