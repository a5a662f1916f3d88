#include "reactions/reflexes_pendant.hpp"

#include "texte_unicode.hpp"

namespace kavelo::moteur {

ReflexesPendant reflexes_pendant(const std::vector<const TacheCatalogue*>& taches,
                                 std::string_view scenario) {
  // Children are kept at school behind closed doors in these alerts.
  const bool alerte_ecole = scenario == "industriel" || scenario == "nucleaire";
  ReflexesPendant r;
  for (const TacheCatalogue* t : taches) {
    if (t->phase != Phase::Pendant) continue;
    if (t->scenario != scenario && !(alerte_ecole && t->cle == "ecole")) continue;
    (t->condition == ConditionReflexe::Toujours ? r.inconditionnels : r.conditionnels).push_back(t);
  }
  return r;
}

std::vector<std::string> retenir_dans_budget(std::size_t& compte,
                                             const std::vector<const TacheCatalogue*>& taches) {
  std::vector<std::string> textes;
  for (const TacheCatalogue* t : taches) {
    compte += nombre_caracteres(t->texte);
    if (compte > kBudgetReflexes) break;
    textes.push_back(t->texte);
  }
  return textes;
}

}  // namespace kavelo::moteur
