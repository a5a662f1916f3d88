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

  // Without members the member lines are kept; an adult alone sets them aside.
  const auto place_de = [&](ConditionReflexe c) {
    for (const TacheCatalogue& t : valeur(catalogue_preparation_du_foyer(base))->taches) {
      if (t.phase != Phase::Avant && t.condition == c) {
        return place(reflexes(t.scenario), t.scenario, t.cle);
      }
    }
    return std::string("(aucune ligne)");
  };
  const ConditionReflexe membres[] = {ConditionReflexe::Enfants, ConditionReflexe::Animaux,
                                      ConditionReflexe::Traitements};
  for (ConditionReflexe c : membres) EXPECT_EQ(place_de(c), "consignes") << nom_condition(c);
  sql("INSERT INTO reglages (cle, valeur) VALUES ('territoire', 'us')");
  EXPECT_EQ(place_de(ConditionReflexe::Bebe), "consignes");
  ajouter_membre("Jeanne");
  EXPECT_EQ(place_de(ConditionReflexe::Bebe), "ecartees");
  sql("DELETE FROM reglages WHERE cle = 'territoire'");
  for (ConditionReflexe c : membres) EXPECT_EQ(place_de(c), "ecartees") << nom_condition(c);
}

}  // namespace
}  // namespace kavelo::moteur
