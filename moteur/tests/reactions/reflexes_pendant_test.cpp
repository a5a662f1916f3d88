#include "reactions/reflexes_pendant.hpp"

#include <gtest/gtest.h>

#include <deque>

namespace kavelo::moteur {
namespace {

class Taches {
 public:
  const TacheCatalogue* ajouter(std::string_view scenario, std::string_view cle, Phase phase,
                                ConditionReflexe condition = ConditionReflexe::Toujours,
                                std::string texte = "") {
    TacheCatalogue t;
    t.scenario = scenario;
    t.cle = cle;
    t.phase = phase;
    t.condition = condition;
    t.texte = texte.empty() ? std::string(cle) : std::move(texte);
    return &taches_.emplace_back(std::move(t));
  }

 private:
  std::deque<TacheCatalogue> taches_;
};

std::vector<std::string_view> cles(const std::vector<const TacheCatalogue*>& t) {
  std::vector<std::string_view> c;
  for (const auto* x : t) c.push_back(x->cle);
  return c;
}

TEST(ReflexesPendant, TheScenarioDuringTheCrisisAndTheSchoolOnlyForToxicAlerts) {
  Taches t;
  const std::vector<const TacheCatalogue*> consignes = {
      t.ajouter("socle", "radio", Phase::Pendant),
      t.ajouter("socle", "ecole", Phase::Pendant, ConditionReflexe::Enfants),
      t.ajouter("nucleaire", "confiner", Phase::Pendant),
      t.ajouter("nucleaire", "iode", Phase::Pendant, ConditionReflexe::Enfants),
      t.ajouter("nucleaire", "apres", Phase::Apres),
      t.ajouter("inondation", "monter", Phase::Pendant),
      t.ajouter("nucleaire", "animaux", Phase::Pendant, ConditionReflexe::Animaux),
  };
  struct Cas {
    std::string_view scenario;
    std::vector<std::string_view> conditionnels;
    std::vector<std::string_view> inconditionnels;
  };
  for (const Cas& c : std::vector<Cas>{
           {"nucleaire", {"ecole", "iode", "animaux"}, {"confiner"}},
           {"industriel", {"ecole"}, {}},
           {"inondation", {}, {"monter"}},
           {"xyz", {}, {}},
       }) {
    const ReflexesPendant r = reflexes_pendant(consignes, c.scenario);
    EXPECT_EQ(cles(r.conditionnels), c.conditionnels) << c.scenario;
    EXPECT_EQ(cles(r.inconditionnels), c.inconditionnels) << c.scenario;
  }
}

TEST(ReflexesPendant, TheBudgetStopsAtTheFirstTextThatOverflowsAndStaysSpent) {
  Taches t;
  const std::string trois_cents(300, 'a');
  const auto* a = t.ajouter("s", "a", Phase::Pendant, ConditionReflexe::Toujours, trois_cents);
  const auto* b = t.ajouter("s", "b", Phase::Pendant, ConditionReflexe::Toujours, trois_cents);
  const auto* c = t.ajouter("s", "c", Phase::Pendant, ConditionReflexe::Toujours, trois_cents);
  const auto* court = t.ajouter("s", "d", Phase::Pendant, ConditionReflexe::Toujours, "x");
  std::size_t compte = 0;
  EXPECT_EQ(retenir_dans_budget(compte, {a, b, c}).size(), 2u);
  EXPECT_EQ(compte, 900u);
  EXPECT_TRUE(retenir_dans_budget(compte, {court}).empty());

  // Characters, not bytes: 100 "é" weigh 100; reaching exactly 700 is kept.
  std::string accents;
  for (int i = 0; i < 100; ++i) accents += "é";
  const auto* e = t.ajouter("s", "e", Phase::Pendant, ConditionReflexe::Toujours, accents);
  compte = 0;
  EXPECT_EQ(retenir_dans_budget(compte, {a, b, e}).size(), 3u);
  EXPECT_EQ(compte, 700u);
}

}  // namespace
}  // namespace kavelo::moteur
