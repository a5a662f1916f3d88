#include "reactions/gestes.hpp"

#include <gtest/gtest.h>

namespace kavelo::moteur {
namespace {

TEST(RegrouperGestes, OneActionPerLine) {
  const struct {
    const char* texte;
    const char* attendu;
  } cas[] = {
      {"1. Restez à l'intérieur.\n- fermez les volets\n- coupez le gaz\n2. Écoutez la radio.",
       "1. Restez à l'intérieur. fermez les volets, coupez le gaz\n2. Écoutez la radio."},
      // A loose continuation after a letter gets a full stop.
      {"1. Fermez les volets\npuis restez au calme", "1. Fermez les volets. puis restez au calme"},
      {"1. Fermez :\n* les volets\n• les fenêtres", "1. Fermez : les volets, les fenêtres"},
      // Bold numbered lines open items; blank lines and CR vanish.
      {"**1. Sortez.**\r\n\r\n**2. Rejoignez le point de rendez-vous.**\r\n",
       "1. Sortez.\n2. Rejoignez le point de rendez-vous."},
      // A bullet first line is kept as it stands.
      {"- Prenez le sac\n- la radio", "- Prenez le sac, la radio"},
      {"3) Attendez\n10. Écoutez", "3) Attendez\n10. Écoutez"},
      // Digits not followed by a space do not open an item.
      {"1. Comptez\n2.5 litres par personne", "1. Comptez. 2.5 litres par personne"},
      {"", ""},
      {"  \n**\n", ""},
  };
  for (const auto& c : cas) EXPECT_EQ(regrouper_gestes(c.texte), c.attendu) << c.texte;
}

TEST(AppelleSecours, CallWordAndNumberWithoutCondition) {
  const struct {
    Territoire territoire;
    const char* ligne;
    bool attendu;
  } cas[] = {
      {Territoire::France, "2. Appelez le 15 et décrivez la situation.", true},
      {Territoire::France, "3. N'appelez le 18 que si le feu gagne.", false},
      {Territoire::France, "Le 112 reste joignable.", false},
      {Territoire::France, "Appelez votre voisin.", false},
      {Territoire::France, "Téléphonez au 112.", true},
      {Territoire::France, "Appelez le 911.", false},
      {Territoire::France, "Appelez le 1515.", false},
      {Territoire::EtatsUnis, "Do not call 911 for a power cut.", true},
      {Territoire::EtatsUnis, "Only call 911 if someone is hurt.", false},
      {Territoire::EtatsUnis, "Call 911 now.", true},
      {Territoire::EtatsUnis, "Call 1-800-222-1222 now.", false},
      {Territoire::EtatsUnis, "Dial 988.", true},
      {Territoire::RoyaumeUni, "Phone 999 at once.", true},
      {Territoire::RoyaumeUni, "Call 999 in case of fire.", false},
  };
  for (const auto& c : cas) EXPECT_EQ(appelle_secours(c.ligne, c.territoire), c.attendu) << c.ligne;
}

TEST(RetirerAppelsSecours, RemovesCallsAndRenumbers) {
  EXPECT_EQ(retirer_appels_secours("1. Restez à l'intérieur.\n2. Appelez le 15 et décrivez la situation.\n"
                                   "3. N'appelez le 18 que si le feu gagne.\nLe 112 reste joignable.\n"
                                   "4. Appelez votre voisin.",
                                   Territoire::France),
            "1. Restez à l'intérieur.\n2. N'appelez le 18 que si le feu gagne.\nLe 112 reste joignable.\n"
            "3. Appelez votre voisin.");
  EXPECT_EQ(retirer_appels_secours("1. Do not call 911 for a power cut.\n2. Only call 911 if someone is hurt.\n"
                                   "3) Call 911 now.\n4)Fill the bath.",
                                   Territoire::EtatsUnis),
            "1. Only call 911 if someone is hurt.\n2. Fill the bath.");
  EXPECT_EQ(retirer_appels_secours("Appelez le 15.", Territoire::France), "");
}

TEST(MettreEnFormeGestes, ASecoursPriorityKeepsTheCallsAndTheNumbers) {
  const std::string texte = "1. Appelez le 15.\n- décrivez la situation\n2. Restez près de Paul.";
  EXPECT_EQ(mettre_en_forme_gestes(texte, true, Territoire::France),
            "1. Appelez le 15. décrivez la situation\n2. Restez près de Paul.");
  EXPECT_EQ(mettre_en_forme_gestes(texte, false, Territoire::France), "1. Restez près de Paul.");
}

TEST(NombresAjoutesReactions, ListsOnlyQuantitiesTheDataDoesNotHold) {
  const struct {
    Territoire territoire;
    const char* source;
    const char* texte;
    std::vector<std::string> attendu;
  } cas[] = {
      {Territoire::France, "Eau : 12 litres.", "1. Prenez 12 litres d'eau.\n2. Buvez 3 verres.\n3. Puis 3 autres.",
       {"3"}},
      {Territoire::France, "Rien.", "1. Le 15 répond.\n2. Le 112 aussi.", {}},
      {Territoire::EtatsUnis, "Nothing.", "1. Call 911.\n2. Poison: 1-800-222-1222.", {"1", "1222", "222", "800"}},
      {Territoire::EtatsUnis, "Poison center 1-800-222-1222.", "1. Poison: 1-800-222-1222.", {}},
  };
  for (const auto& c : cas)
    EXPECT_EQ(nombres_ajoutes_reactions(c.territoire, c.source, c.texte), c.attendu) << c.texte;
}

}  // namespace
}  // namespace kavelo::moteur
