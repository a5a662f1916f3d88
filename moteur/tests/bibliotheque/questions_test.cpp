#include "bibliotheque/questions.hpp"

#include <gtest/gtest.h>

namespace kavelo::moteur {
namespace {

TEST(Questions, LanguageTest) {
  const std::pair<const char*, bool> cas[] = {
      {"What's the dose?", true},   {"L'eau du puits", false},     {"Is the café open?", false},
      {"IS THE CAFÉ OPEN?", false}, {"Tourniquet?", false},        {"", false},
      {"How much water?", true},    {"Comment purifier l'eau ?", false}, {"don't", false},
  };
  for (const auto& [question, anglais] : cas) EXPECT_EQ(question_en_anglais(question), anglais) << question;
}

TEST(Questions, GlossaryNotes) {
  const std::string choc =
      "pool shock = granular calcium hypochlorite (HTH), only if that is the product's active ingredient";
  const std::string puits = "flooded well = a well on your property that has been flooded, well water";
  struct Cas {
    const char* question;
    std::vector<std::string> notes;
  };
  const Cas cas[] = {
      {"Is HTH safe?", {choc}},
      {"the eighth day", {}},
      {"flooded well", {puits}},
      {"Our wells after the flood", {puits}},
      {"canning green beans in jars",
       {"home canning of vegetables = low-acid vegetables", "green beans = snap beans"}},
      {"", {}},
  };
  for (const Cas& c : cas) EXPECT_EQ(notes_de_recherche(c.question), c.notes) << c.question;
  EXPECT_EQ(question_avec_notes("Can I use pool shock for drinking water?",
                                notes_de_recherche("Can I use pool shock for drinking water?")),
            "Can I use pool shock for drinking water? (" + choc + ")");
  EXPECT_EQ(question_avec_notes("x", {}), std::nullopt);
}

TEST(Questions, UsMedicineNotesOnlyForEnglishQuestions) {
  // paracétamol is a foreign name of acetaminophen in the built-in table.
  const auto anglais = notes_de_recherche("How much paracetamol can I take, and paracetamol again?");
  ASSERT_EQ(anglais.size(), 1u);
  EXPECT_TRUE(anglais[0].starts_with("paracétamol = acetaminophen, US brands Tylenol")) << anglais[0];
  EXPECT_TRUE(anglais[0].ends_with(")"));
  EXPECT_EQ(trouver_correspondances_us("paracetamol and Paracétamol").size(), 1u);
  EXPECT_TRUE(notes_de_recherche("Quelle dose de paracétamol ?").empty());
}

TEST(Questions, RewriteLine) {
  struct Cas {
    const char* reponse;
    const char* attendu;
  };
  const Cas cas[] = {
      {"", "  Comment faire ?"},
      {"How to purify rain water?", "How to purify rain water?"},
      {"  first line \r\nsecond", "first line"},
      {"\nsecond", ""},
      {"Translation:\nHow to make a snare?", "How to make a snare?"},
      {"Traduction :\n\n  How to make a snare?", "How to make a snare?"},
      {"Rewritten question:\nunconscious person", "unconscious person"},
      {"Note that this is: long", "Note that this is: long"},
      {"Translation:", "Translation:"},
  };
  for (const Cas& c : cas) {
    const std::string attendu = std::string(c.attendu) == "  Comment faire ?" ? "Comment faire ?" : c.attendu;
    EXPECT_EQ(ligne_reecriture(c.reponse, "  Comment faire ?"), attendu) << c.reponse;
  }
  EXPECT_EQ(consigne_reecriture(false).size(), 602u);
  EXPECT_EQ(consigne_reecriture(true).size(), 433u);
}

}  // namespace
}  // namespace kavelo::moteur
