#include "preparation/commandes_notes_fiches.hpp"

#include <gtest/gtest.h>

#include "commandes_foyer_essai.hpp"

namespace kavelo::app {
namespace {

using test::CommandesFoyer;

class CommandesNotes : public CommandesFoyer {
 protected:
  std::string noter(Json corps) {
    return texte(appeler(noter_fiche, "noter_fiche", std::move(corps)));
  }
  std::string lire(std::string_view document) {
    return texte(appeler(notes_fiches, "notes_fiches", Json{{"document", document}}));
  }
};

TEST_F(CommandesNotes, SetReadAndClearANoteInTheInterfaceLanguage) {
  EXPECT_EQ(
      noter(
          {{"document", "kavelo-preparation"}, {"numero", 3}, {"texte", "  Vérifier la lampe  "}}),
      "null");
  EXPECT_EQ(lire("kavelo-preparation"), R"([{"numero":3,"texte":"Vérifier la lampe"}])");
  EXPECT_EQ(noter({{"document", "  "}, {"numero", 0}, {"texte", "x"}}),
            "REJET: Fiche inconnue :    0");
  choisir_langue("en");
  EXPECT_EQ(noter({{"document", "kavelo-preparation"}, {"numero", 0}, {"texte", "x"}}),
            "REJET: Unknown guide: kavelo-preparation 0");
  EXPECT_EQ(
      noter(
          {{"document", "kavelo-preparation"}, {"numero", 1}, {"texte", std::string(20001, 'a')}}),
      "REJET: The note is longer than 20000 characters.");
  EXPECT_EQ(noter({{"document", "kavelo-preparation"}, {"numero", 3}, {"texte", " "}}), "null");
  EXPECT_EQ(lire("kavelo-preparation"), "[]");
}

TEST_F(CommandesNotes, ArgumentsAreReadStrictly) {
  for (const Json& corps : {Json{{"numero", 1}, {"texte", "x"}},
                            Json{{"document", "d"}, {"numero", 1.5}, {"texte", "x"}},
                            Json{{"document", "d"}, {"numero", "1"}, {"texte", "x"}},
                            Json{{"document", "d"}, {"numero", 1}},
                            Json{{"document", 4}, {"numero", 1}, {"texte", "x"}}}) {
    EXPECT_TRUE(noter(corps).starts_with("REJET: ")) << corps.dump();
  }
  EXPECT_TRUE(texte(appeler(notes_fiches, "notes_fiches", Json::object())).starts_with("REJET: "));
  EXPECT_EQ(lire("d"), "[]");
}

TEST_F(CommandesNotes, ANoteIsRefusedWhileTheVaultIsLocked) {
  ASSERT_TRUE(foyer.revenir_en_memoire());
  EXPECT_TRUE(noter({{"document", "d"}, {"numero", 1}, {"texte", "x"}}).starts_with("REJET: "));
}

}  // namespace
}  // namespace kavelo::app
