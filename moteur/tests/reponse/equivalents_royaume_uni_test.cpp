#include "reponse/equivalents_royaume_uni.hpp"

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

}  // namespace
}  // namespace kavelo::moteur
