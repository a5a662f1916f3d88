#include "unites/unites.hpp"

#include <gtest/gtest.h>

namespace kavelo::moteur {
namespace {

using Paires = std::vector<std::pair<std::string, std::string>>;

Paires convertir(std::string_view texte, bool anglais) {
  Paires p;
  for (const Conversion& c : convertir_unites(texte, anglais)) p.emplace_back(c.original, c.metrique);
  return p;
}

TEST(ConvertirUnites, GivesMetricEquivalents) {
  const std::tuple<std::string_view, bool, Paires> cas[] = {
      {"Boil 500 mL for 3 minutes.", true, {}},
      {"2 cups", false, {{"2 cups", "≈ 473 mL"}}},
      {"2 cups", true, {{"2 cups", "≈ 473 mL"}}},
      {"1 gallon", false, {{"1 gallon", "≈ 3,8 L"}}},
      {"1 gallon", true, {{"1 gallon", "≈ 3.8 L"}}},
      {"5 miles", true, {{"5 miles", "≈ 8 km"}}},
      {"6 feet", false, {{"6 feet", "≈ 1,8 m"}}},
      {"8 oz", false, {{"8 oz", "≈ 227 g, ou 237 mL pour un liquide"}}},
      {"8 oz", true, {{"8 oz", "≈ 227 g, or 237 mL for a liquid"}}},
      {"Bake at 350 °F.", true, {{"350 °F", "≈ 177 °C"}}},
      {"at 212 degrees F", true, {{"212 degrees F", "≈ 100 °C"}}},
      {"2 to 3 cups", true, {{"2 to 3 cups", "≈ 473 to 710 mL"}}},
      {"1 to 5 cups", true, {{"1 to 5 cups", "≈ 237 mL to 1.2 L"}}},
      {"per gallon", true, {{"per gallon", "1 gallon = 3.8 L"}}},
      {"a quart", true, {}},
      {"each quart", true, {{"each quart", "1 quart = 946 mL"}}},
      {"Once 2 Once", false, {}},
      {"2 onces", false, {{"2 onces", "≈ 57 g, ou 59 mL pour un liquide"}}},
      {"4 fluid ounces", true, {{"4 fluid ounces", "≈ 118 mL"}}},
      {"1,000 gallons", true, {{"1,000 gallons", "≈ 3785 L"}}},
      {"1,5 cup", false, {{"1,5 cup", "≈ 355 mL"}}},
      {"1/2 cup", true, {{"1/2 cup", "≈ 118 mL"}}},
      {"2 cups, then 2 cups", true, {{"2 cups", "≈ 473 mL"}}},
      // Below zero Fahrenheit keeps its sign; a range keeps its dash.
      {"Down to -40 °F.", true, {{"-40 °F", "≈ -40 °C"}}},
      {"Down to \u22124 °F.", true, {{"\u22124 °F", "≈ -20 °C"}}},
      {"20-40 °F", true, {{"20-40 °F", "≈ -7 to 4 °C"}}},
      {"A-40 °F", true, {{"40 °F", "≈ 4 °C"}}},
  };
  for (const auto& [texte, anglais, attendu] : cas) EXPECT_EQ(convertir(texte, anglais), attendu) << texte;
}

TEST(LireQuantiteUnite, ReadsCommasAndFractions) {
  EXPECT_EQ(lire_quantite_unite("1,000"), 1000);
  EXPECT_EQ(lire_quantite_unite("1,5"), 1.5);
  EXPECT_EQ(lire_quantite_unite("1 / 4"), 0.25);
  EXPECT_EQ(lire_quantite_unite("1/x"), std::nullopt);
}

}  // namespace
}  // namespace kavelo::moteur
