#include "verification/mots_nombres.hpp"

#include <gtest/gtest.h>

#include <set>

namespace kavelo::moteur {
namespace {

TEST(MotsNombres, TableHoldsNoArticleAndEveryWordOnce) {
  const auto mots = mots_nombres();
  ASSERT_EQ(mots.size(), 49u);
  EXPECT_EQ(mots.front().mot, "deux");
  EXPECT_EQ(mots[21].mot, "mille");
  EXPECT_EQ(mots.back().chiffres, "1000");
  std::set<std::string_view> vus;
  for (const MotNombre& m : mots) EXPECT_TRUE(vus.insert(m.mot).second) << m.mot;
  for (std::string_view article : {"un", "une", "one"}) EXPECT_FALSE(vus.contains(article));
}

TEST(NombreCompose, ReadsFrenchAndEnglishCompounds) {
  const std::pair<std::string_view, std::optional<std::uint32_t>> cas[] = {
      {"quatre-vingt-dix", 90},       {"quatre-vingt-dix-neuf", 99}, {"quatre-vingt-quatorze", 94},
      {"quatre-vingt-un", 81},        {"quatre-vingt-une", 81},      {"quatre-vingt-et-un", std::nullopt},
      {"quatre-vingts", 80},          {"soixante-dix", 70},          {"soixante-et-onze", 71},
      {"soixante-onze", 71},          {"soixante-seize", 76},        {"soixante-dix-sept", 77},
      {"soixante-et-dix-sept", 77},   {"soixante-et-dix", std::nullopt}, {"vingt-et-un", 21},
      {"vingt-un", 21},               {"trente-et-une", 31},         {"cinquante-six", 56},
      {"vingt-dix", std::nullopt},    {"trente-dix", std::nullopt},  {"vingt-et-onze", std::nullopt},
      {"twenty-one", 21},             {"ninety-nine", 99},           {"seventy-seven", 77},
      {"twenty-ten", std::nullopt},   {"twenty-one-two", std::nullopt}, {"deux-cents", std::nullopt},
      {"cent-un", std::nullopt},      {"mille-deux", std::nullopt},  {"dix", std::nullopt},
      {"dix-sept", 17},
  };
  for (const auto& [mot, attendu] : cas) EXPECT_EQ(nombre_compose(mot), attendu) << mot;
}

}  // namespace
}  // namespace kavelo::moteur
