#include "medicaments/equivalents_royaume_uni.hpp"

#include <gtest/gtest.h>

namespace kavelo::moteur {
namespace {

TEST(TrouverEquivalentsRoyaumeUni, FindsEachMedicineOnce) {
  using Trouve = std::tuple<std::string, std::string, bool>;
  const std::pair<std::string_view, std::vector<Trouve>> cas[] = {
      {"Donnez du Doliprane.", {{"doliprane", "paracetamol", false}}},
      {"acide acétylsalicylique (aspirine)", {{"acide acetylsalicylique", "aspirin", false}}},
      {"Pepto-Bismol", {{"pepto bismol", "bismuth subsalicylate", false}}},
      {"Benadryl", {{"benadryl", "diphenhydramine", true}}},
      {"Spasfon Lyoc puis spasfon", {{"spasfon lyoc", "phloroglucinol", true}}},
      {"paracetamolique", {}},
      {"Tylenol or paracetamol, then Advil", {{"tylenol", "paracetamol", false}, {"advil", "ibuprofen", false}}},
      {"", {}},
  };
  for (const auto& [texte, attendu] : cas) {
    std::vector<Trouve> lu;
    for (const auto& e : trouver_equivalents_royaume_uni(texte)) lu.emplace_back(e.cite, e.nom_royaume_uni, e.remarque.has_value());
    EXPECT_EQ(lu, attendu) << texte;
  }
  const auto spasfon = trouver_equivalents_royaume_uni("Spasfon");
  EXPECT_EQ(spasfon[0].remarque, "Not routinely marketed in the UK; ask a pharmacist or NHS 111.");
  EXPECT_EQ(equivalent_royaume_uni_json(trouver_equivalents_royaume_uni("doliprane")[0]).dump(),
            R"({"cite":"doliprane","nom_royaume_uni":"paracetamol"})");
}

// The shipped table: its rows in order, and a UK name marked checked only
// beside the NHS or national formulary page it was read on.
TEST(TableEquivalentsRoyaumeUni, ShippedRowsAndTheirChecks) {
  auto lue = lire_table_equivalents_royaume_uni(table_equivalents_royaume_uni_integree().octets());
  ASSERT_TRUE(lue) << lue.error().texte();
  const auto& lignes = lue->lignes;
  ASSERT_EQ(lignes.size(), 38u);
  EXPECT_EQ(lignes.front().nom_royaume_uni, "paracetamol");
  EXPECT_EQ(lignes[6].nom_royaume_uni, "diphenhydramine");
  EXPECT_TRUE(lignes[6].remarque);
  EXPECT_EQ(lignes.back().nom_royaume_uni, "oxytocin");
  std::vector<std::string> verifies;
  for (const auto& l : lignes)
    if (l.verifie) verifies.push_back(l.nom_royaume_uni);
  EXPECT_EQ(verifies, (std::vector<std::string>{"salbutamol"}));
}

TEST(TableEquivalentsRoyaumeUni, AFaultyRowIsRefusedSayingWhy) {
  const std::string page = "https://www.nhs.uk/medicines/x/\tNHS\tX\t2026-12-29";
  const std::pair<std::string, std::string> cas[] = {
      {"a\tb\t\tverifie\t\t\t\t", "une ligne vérifiée nomme sa page https"},
      {"a\tb\t\tverifie\thttp://www.nhs.uk/x\tNHS\tX\t2026-12-29", "page https"},
      {"a\tb\t\ta-verifier\t" + page, "une ligne à vérifier ne nomme pas de page"},
      {"a\tb\t\tvu\t\t\t\t", "statut inconnu « vu »"},
      {"a\tb\t\ta-verifier", "8 colonnes attendues"},
      {"a\tb||c\t\ta-verifier\t\t\t\t", "mot vide"},
      {"# only a comment", "aucune ligne"},
  };
  for (const auto& [texte, attendu] : cas) {
    auto lue = lire_table_equivalents_royaume_uni(texte);
    ASSERT_FALSE(lue) << texte;
    EXPECT_NE(lue.error().texte().find(attendu), std::string::npos) << lue.error().texte();
  }
  auto bonne = lire_table_equivalents_royaume_uni("a\tb|c d\t\tverifie\t" + page + "\n");
  ASSERT_TRUE(bonne) << bonne.error().texte();
  EXPECT_TRUE(bonne->lignes[0].verifie);
  EXPECT_EQ(bonne->entrees[1].mots, (std::vector<std::string>{"c", "d"}));
}

// An unreadable built-in table finds nothing; the answer stands without it.
TEST(TableEquivalentsRoyaumeUni, AnUnreadableTableFindsNothing) {
  const auto& table = table_equivalents_royaume_uni_integree();
  table.remplacer_pour_essai("cassé");
  EXPECT_TRUE(trouver_equivalents_royaume_uni("Doliprane").empty());
  table.remplacer_pour_essai(std::nullopt);
  EXPECT_EQ(trouver_equivalents_royaume_uni("Doliprane").size(), 1u);
}

}  // namespace
}  // namespace kavelo::moteur
