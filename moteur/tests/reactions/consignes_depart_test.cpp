/*
 * Checks the one-sentence instructions given for staying or leaving, by territory and household. A
 * helper cuts each sentence back into steps, so the tests can count them and look at one by its
 * position. The last test covers the words that stand for the decisions.
 */
#include "reactions/consignes_depart.hpp"

#include <gtest/gtest.h>

namespace kavelo::moteur {
namespace {

// Splits "a ; b." into "a" and "b", after checking the closing full stop and leaving it out of the
// last step. The separator must not be empty, because each match has to shorten the remaining text
// for the loop to end.
std::vector<std::string> etapes(const std::string& texte, std::string_view separateur) {
  EXPECT_TRUE(texte.ends_with(".")) << texte;
  std::vector<std::string> e;
  std::string_view reste(texte.data(), texte.size() - 1);
  for (std::size_t i; (i = reste.find(separateur)) != std::string_view::npos;) {
    e.emplace_back(reste.substr(0, i));
    reste.remove_prefix(i + separateur.size());
  }
  e.emplace_back(reste);
  return e;
}

TEST(ConsignesDepart, FranceShelteringIsFourStepsAndLeavingAddsTheHouseholdsOwn) {
  // Commas inside the third step do not separate steps; only " ; " does. The French separator has
  // a space on both sides, the English one only after the semicolon.
  EXPECT_EQ(consignes_depart_abri(Territoire::France, Depart::Rester, false, true, false),
            "écouter la radio ; couper le gaz et l'électricité si c'est sans danger ; prendre le "
            "kit d'urgence, gagner la pièce choisie, la fermer et la calfeutrer si l'air est "
            "pollué ; ne téléphoner qu'en cas d'urgence vitale.");
  const auto e = etapes(
      consignes_depart_abri(Territoire::France, Depart::PartirVite, true, true, true), " ; ");
  ASSERT_EQ(e.size(), 9u);
  EXPECT_EQ(e[6], "prendre l'escalier, jamais l'ascenseur");
  EXPECT_TRUE(e[7].starts_with("ne pas aller chercher les enfants")) << e[7];
  EXPECT_TRUE(e[8].starts_with("animaux : les emmener")) << e[8];
  // In France both ways of leaving share one text, so the length of the absence changes nothing
  // here.
  EXPECT_EQ(consignes_depart_abri(Territoire::France, Depart::PartirTroisJours, true, true, true),
            consignes_depart_abri(Territoire::France, Depart::PartirVite, true, true, true));
}

TEST(ConsignesDepart, TheUnitedStatesAddThePetsAndTheUnitedKingdomIgnoresTheHousehold) {
  const auto partir = etapes(
      consignes_depart_abri(Territoire::EtatsUnis, Depart::PartirVite, false, true, false), "; ");
  ASSERT_EQ(partir.size(), 6u);
  EXPECT_EQ(partir[1], "take the pets");
  // Staying with all three flags set gives six steps, against five with none: the household adds a
  // single step that covers family and pets together.
  const auto rester =
      etapes(consignes_depart_abri(Territoire::EtatsUnis, Depart::Rester, true, true, true), "; ");
  ASSERT_EQ(rester.size(), 6u);
  EXPECT_EQ(rester[2], "bring the family and pets inside");
  EXPECT_EQ(
      etapes(consignes_depart_abri(Territoire::EtatsUnis, Depart::Rester, false, false, false),
             "; ")
          .size(),
      5u);
  for (Depart d : {Depart::Rester, Depart::PartirVite}) {
    EXPECT_EQ(consignes_depart_abri(Territoire::RoyaumeUni, d, true, true, true),
              consignes_depart_abri(Territoire::RoyaumeUni, d, false, false, false));
  }
  EXPECT_TRUE(consignes_depart_abri(Territoire::RoyaumeUni, Depart::Rester, false, false, false)
                  .starts_with("call 999 if anyone is in immediate danger; "));
}

TEST(ConsignesDepart, TheDecisionReadsBackFromItsWord) {
  for (Depart d : {Depart::Rester, Depart::PartirVite, Depart::PartirTroisJours}) {
    EXPECT_EQ(depart_du_mot(mot_depart(d)), d);
  }
  // The enumerator's name is not its word. An unknown word gives nullopt rather than falling back
  // on a default decision.
  EXPECT_EQ(depart_du_mot("Rester"), std::nullopt);
}

}  // namespace
}  // namespace kavelo::moteur
