#include "fiche_foyer/sujets_question.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kavelo::moteur::fiche_foyer {
namespace {

// The flags a question sets, by name, in the record's order.
std::vector<std::string> drapeaux(const SujetsQuestion& s) {
  std::vector<std::string> d;
  const std::pair<bool, const char*> tous[] = {{s.sujet_sante, "sante"},
                                               {s.sujet_stock, "stock"},
                                               {s.sujet_eau, "eau"},
                                               {s.sujet_nourriture, "nourriture"},
                                               {s.sujet_hygiene, "hygiene"},
                                               {s.sujet_energie, "energie"},
                                               {s.sujet_outils, "outils"},
                                               {s.sujet_semences, "semences"},
                                               {s.sujet_sacs, "sacs"},
                                               {s.sujet_lieux, "lieux"},
                                               {s.sujet_ou, "ou"},
                                               {s.sujet_rangement, "rangement"},
                                               {s.sujet_contacts, "contacts"},
                                               {s.sujet_preparation, "preparation"},
                                               {s.sujet_papiers, "papiers"},
                                               {s.sujet_carnet, "carnet"}};
  for (const auto& [oui, nom] : tous) {
    if (oui) d.emplace_back(nom);
  }
  return d;
}

TEST(SujetsQuestion, FlagsSetByTheWordsOfTheQuestion) {
  struct Cas {
    const char* question;
    std::vector<std::string> attendus;
  };
  const Cas cas[] = {
      // "où" is looked for before folding, and asks where a thing is kept.
      {"Où sont les piles ?", {"energie", "ou", "rangement"}},
      {"OÙ EST LA RADIO", {"energie", "ou", "rangement", "contacts"}},
      // Without its accent it is the conjunction; "lampe" is a prefix match.
      {"Ou est la lampe", {"energie"}},
      // Whole-word keywords: "ill." and "pain." match the word only.
      {"I'm ill", {"sante"}},
      {"illness", {}},
      {"pain", {"sante"}},
      {"painting", {}},
      // Phrases match whole words in a row.
      {"first aid kit", {"sante", "sacs"}},
      {"first aider", {}},
      {"Qui s'occupe des enfants ?", {"sante", "contacts"}},
      {"where is the generator", {"energie", "ou", "rangement"}},
      {"Combien de temps tiendra l'eau ?", {"stock", "eau"}},
      // Accents fold before the prefixes are compared.
      {"Sécurité du sous-sol", {"lieux"}},
      {"Mes papiers d'identité expirent", {"stock", "papiers"}},
      {"Qu'est-ce qui s'est passé hier ?", {"carnet"}},
      {"", {}},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(drapeaux(analyser_question(c.question)), c.attendus) << c.question;
  }
}

TEST(SujetsQuestion, KeywordFormsPhraseWholeWordAndPrefix) {
  const QuestionRepliee q = replier_question("  Le  GROUPE-électrogène, tout de suite!");
  EXPECT_EQ(q.bordee, " le groupe electrogene tout de suite ");
  struct Cas {
    std::string_view cle;
    bool attendu;
  };
  for (const Cas& c :
       {Cas{"groupe electrogene", true}, Cas{"groupe elec", false}, Cas{"tout.", true},
        Cas{"tou.", false}, Cas{"electro", true}, Cas{"suites", false}, Cas{"de suite", true}}) {
    const std::string_view cles[] = {c.cle};
    EXPECT_EQ(question_contient_mot_cle(q.mots, q.bordee, cles), c.attendu) << c.cle;
  }
}

}  // namespace
}  // namespace kavelo::moteur::fiche_foyer
