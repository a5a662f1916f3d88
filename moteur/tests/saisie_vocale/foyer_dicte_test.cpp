#include "saisie_vocale/foyer_dicte.hpp"

#include <gtest/gtest.h>

namespace kavelo::moteur::saisie_vocale {
namespace {

TEST(FoyerDicte, CountsEachClassFromTheNumberBeforeIt) {
  const std::pair<std::string_view, FoyerDicte> cas[] = {
      {"deux adultes, trois enfants et un chien", {2, 3, 0, 1, {}}},
      {"two adults and three kids", {2, 3, 0, 0, {}}},
      {"ma femme et moi", {2, 0, 0, 0, {}}},
      {"trois petits enfants", {0, 3, 0, 0, {}}},
      {"trois petits jeunes grands enfants", {0, 0, 0, 0, {"enfants"}}},
      {"trois très petits enfants", {0, 0, 0, 0, {"enfants"}}},
      {"deux de mes petits jeunes enfants", {0, 0, 0, 0, {"enfants"}}},
      {"des Enfants", {0, 0, 0, 0, {"Enfants"}}},
      {"mes fils", {0, 1, 0, 0, {}}},
      {"zéro bébé", {}},
      {"", {}},
      {"un bébé, deux chats et une grand-mère", {1, 0, 1, 2, {}}},
      {"my husband, myself and 2 dogs", {2, 0, 0, 2, {}}},
      {"three children and the men", {0, 3, 0, 0, {"men"}}},
  };
  for (const auto& [phrase, attendu] : cas) EXPECT_EQ(lire_foyer_dicte(phrase), attendu) << phrase;
}

TEST(FoyerDicte, JsonKeysInOrder) {
  EXPECT_EQ(json_compact(Json(lire_foyer_dicte("deux adultes, trois enfants et un chien"))),
            R"({"adultes":2,"enfants":3,"bebes":0,"animaux":1,"a_preciser":[]})");
}

}  // namespace
}  // namespace kavelo::moteur::saisie_vocale
