#include "lieux/operation.hpp"

#include <gtest/gtest.h>

#include "base/reglages.hpp"
#include "lieu_essai.hpp"

namespace kavelo::moteur {
namespace {

using test_foyer::LieuxEssai;
using test_foyer::maison;
using test_foyer::refus_de;
using test_foyer::valeur;

class Operation : public LieuxEssai {
 protected:
  std::string json() {
    EcrivainJson j;
    ecrire_json_operation(j, valeur(lire_operation_en_cours(base)));
    return j.prendre();
  }
};

TEST_F(Operation, StartingAgainChangesTheScenarioAndPlaceButKeepsTheStart) {
  EXPECT_EQ(json(), "null");
  const auto lieu = sauver(maison("Chez nous"));
  valeur(demarrer_operation(base, "inondation", lieu));
  sql("UPDATE operation SET debut = '2024-05-01 08:00:00'");
  EXPECT_EQ(json(), R"({"scenario":"inondation","titre":"Inondation","habitation_id":)" +
                        std::to_string(lieu) +
                        R"(,"habitation":"Chez nous","debut":"2024-05-01 08:00:00"})");
  valeur(demarrer_operation(base, "seisme", std::nullopt));
  EXPECT_EQ(
      json(),
      R"({"scenario":"seisme","titre":"Séisme","habitation_id":null,"habitation":null,"debut":"2024-05-01 08:00:00"})");

  auto inconnu = demarrer_operation(base, "tornade", std::nullopt);
  ASSERT_FALSE(inconnu);
  EXPECT_EQ(refus_de(inconnu.error()).francais, "Scénario inconnu : tornade");
  EXPECT_EQ(valeur(lire_operation_en_cours(base))->scenario, "seisme");

  // A place that does not exist fails on its reference and changes nothing.
  EXPECT_FALSE(demarrer_operation(base, "inondation", 404));
  EXPECT_EQ(valeur(lire_operation_en_cours(base))->scenario, "seisme");

  valeur(terminer_operation(base));
  valeur(terminer_operation(base));
  EXPECT_EQ(json(), "null");
}

TEST_F(Operation, AScenarioNoCatalogueKnowsIsTitledForTheTerritory) {
  valeur(demarrer_operation(base, "avalanche", std::nullopt));
  valeur(ecrire_reglage(base, "territoire", "uk"));
  // Known to France's catalogue only: its French title.
  EXPECT_EQ(valeur(lire_operation_en_cours(base))->titre, "Avalanche");
  sql("UPDATE operation SET scenario = 'meteorite'");
  EXPECT_EQ(valeur(lire_operation_en_cours(base))->titre, "Unknown scenario");
  valeur(ecrire_reglage(base, "territoire", "fr"));
  EXPECT_EQ(valeur(lire_operation_en_cours(base))->titre, "Scénario inconnu");
}

}  // namespace
}  // namespace kavelo::moteur
