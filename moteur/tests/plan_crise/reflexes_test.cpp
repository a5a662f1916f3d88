#include "plan_crise/reflexes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "lieux/lieu_essai.hpp"

namespace kavelo::moteur {
namespace {

using test_foyer::valeur;

class ReflexesEssai : public test_foyer::LieuxEssai {
 protected:
  ReflexesScenario reflexes(std::string_view scenario,
                            std::optional<std::int64_t> lieu = std::nullopt) {
    return valeur(reflexes_du_scenario(base, scenario, lieu));
  }
  // Where the line of that scenario and key went: "consignes", "ecartees" or "".
  static std::string place(const ReflexesScenario& r, std::string_view scenario,
                           std::string_view cle) {
    const auto est = [&](const TacheCatalogue* t) {
      return t->scenario == scenario && t->cle == cle;
    };
    if (std::ranges::any_of(r.consignes, est)) return "consignes";
    if (std::ranges::any_of(r.ecartees, est)) return "ecartees";
    return "";
  }
  // The first catalogue line of that condition among the selection, or null.
  static const TacheCatalogue* de_condition(const ReflexesScenario& r, ConditionReflexe c) {
    for (const auto* liste : {&r.consignes, &r.ecartees}) {
      for (const TacheCatalogue* t : *liste) {
        if (t->condition == c) return t;
      }
    }
    return nullptr;
  }
};

TEST_F(ReflexesEssai, LeScenarioEtLeSocleSansLesTachesDAvant) {
  const auto r = reflexes("inondation");
  EXPECT_EQ(r.consignes.size() + r.ecartees.size(), 24u);
  std::size_t propres = 0;
  for (const auto* liste : {&r.consignes, &r.ecartees}) {
    for (const TacheCatalogue* t : *liste) {
      EXPECT_NE(t->phase, Phase::Avant);
      EXPECT_TRUE(t->scenario == "inondation" || t->scenario == "socle") << t->scenario;
      propres += t->scenario == "inondation";
    }
  }
  EXPECT_EQ(propres, 6u);
  const auto inconnu = reflexes("xyz");
  EXPECT_EQ(inconnu.consignes.size() + inconnu.ecartees.size(), 18u);
}

TEST_F(ReflexesEssai, LesConditionsSePesentSurLeFoyerEtLeLieu) {
  EXPECT_EQ(place(reflexes("inondation"), "socle", "ascenseur"), "consignes");
  const std::int64_t lieu = sauver(test_foyer::maison());
  EXPECT_EQ(place(reflexes("inondation", lieu), "socle", "ascenseur"), "ecartees");
  // An id that names no place weighs as no place.
  EXPECT_EQ(place(reflexes("inondation", 9999), "socle", "ascenseur"), "consignes");

  // Without members, the member lines are kept and "seul" set aside.
  const auto sans_membre = reflexes("inondation");
  for (ConditionReflexe c :
       {ConditionReflexe::Enfants, ConditionReflexe::Bebe, ConditionReflexe::Animaux,
        ConditionReflexe::Traitements, ConditionReflexe::Seul}) {
    SCOPED_TRACE(std::string(nom_condition(c)));
    const TacheCatalogue* t = nullptr;
    // Look for a line of that condition in any scenario's selection.
    for (std::string_view s : {"inondation", "coupure", "chaleur", "pandemie", "seisme"}) {
      if ((t = de_condition(reflexes(s), c)) != nullptr) break;
    }
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(place(reflexes(t->scenario), t->scenario, t->cle),
              c == ConditionReflexe::Seul ? "ecartees" : "consignes");
  }
}

TEST_F(ReflexesEssai, UnAdulteDePlusDeSoixanteQuatreAnsRendLeFoyerVulnerable) {
  const TacheCatalogue* ligne = nullptr;
  std::string_view scenario;
  for (std::string_view s : {"chaleur", "coupure", "inondation", "tempete-hivernale"}) {
    if ((ligne = de_condition(reflexes(s), ConditionReflexe::Vulnerables)) != nullptr) {
      scenario = s;
      break;
    }
  }
  ASSERT_NE(ligne, nullptr);
  EXPECT_EQ(place(reflexes(scenario), ligne->scenario, ligne->cle), "ecartees");
  const std::int64_t id = membre_age("Jeanne", 64);
  EXPECT_EQ(place(reflexes(scenario), ligne->scenario, ligne->cle), "ecartees");
  sql("UPDATE membres SET annee_naissance = annee_naissance - 1 WHERE id = " + std::to_string(id));
  EXPECT_EQ(place(reflexes(scenario), ligne->scenario, ligne->cle), "consignes");
}

}  // namespace
}  // namespace kavelo::moteur
