#include "plan_crise/mesures.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "plan_crise/risques_carte.hpp"

namespace kavelo::moteur {
namespace {

TEST(Mesures, ReadableNumbers) {
  const std::vector<std::pair<double, std::string>> cas = {
      {0, "0"},       {-3, "0"},          {std::nan(""), "0"}, {9.96, "10"},    {12.6, "13"},
      {2.5, "2.5"},   {2.0, "2"},         {7.25, "7.2"},       {0.123, "0.12"}, {0.5, "0.5"},
      {0.05, "0.05"}, {0.0012, "0.0012"}, {0.00012, "0.0001"}, {0.00001, "0"},  {1234.5, "1234"},
  };
  for (const auto& [x, texte] : cas) EXPECT_EQ(nombre_lisible(x), texte) << x;
  EXPECT_EQ(nombre_lisible_virgule(2.5), "2,5");
}

TEST(Mesures, QuantitiesInTheUnitThatSuitsTheirSize) {
  struct Cas {
    double valeur;
    GenreMesure genre;
    double facteur;
    bool anglais;
    std::string texte;
  };
  const std::vector<Cas> cas = {
      {0.5, GenreMesure::Volume, 1, false, "500 mL"},
      {1500, GenreMesure::Longueur, 1, true, "1.5 km"},
      {0.004, GenreMesure::Longueur, 1, true, "4 mm"},
      {0.25, GenreMesure::Longueur, 1, true, "25 cm"},
      {12, GenreMesure::Longueur, 1, true, "12 m"},
      {0.25, GenreMesure::Masse, 1, true, "250 g"},
      {2.5, GenreMesure::Masse, 1, false, "2,5 kg"},
      {1, GenreMesure::Once, 0.0283495, false, "28 g, ou 30 mL pour un liquide"},
      {1, GenreMesure::Once, 0.0283495, true, "28 g, or 30 mL for a liquid"},
      {212, GenreMesure::Fahrenheit, 0, true, "100 °C"},
      {0, GenreMesure::Fahrenheit, 0, true, "-18 °C"},
      {std::nan(""), GenreMesure::Fahrenheit, 0, true, "0 °C"},
      {1e300, GenreMesure::Fahrenheit, 0, true, "9223372036854775807 °C"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(formater_quantite_unite(c.valeur, c.genre, c.facteur, c.anglais), c.texte);
  }
  EXPECT_EQ(distance_km_texte(2), "2,0");
  EXPECT_EQ(distance_km_texte(0.04), "0,0");
  EXPECT_EQ(distance_km_texte(10), "10");
}

TEST(Mesures, CustomaryWordingThenMetric) {
  const std::vector<std::tuple<double, GenreMesure, std::string>> cas = {
      {10000, GenreMesure::Longueur, "6.2 mi (10 km)"}, {12, GenreMesure::Longueur, "39 ft (12 m)"},
      {0.2, GenreMesure::Longueur, "7.9 in (20 cm)"},   {3, GenreMesure::Masse, "6.6 lb (3 kg)"},
      {0.1, GenreMesure::Masse, "3.5 oz (100 g)"},      {10, GenreMesure::Volume, "2.6 gal (10 L)"},
      {0.5, GenreMesure::Volume, "17 fl oz (500 mL)"},
  };
  for (const auto& [x, genre, texte] : cas) EXPECT_EQ(mesure_usuelle_us(x, genre), texte);
}

TEST(RisquesCarte, HaversineOnTheSphereOfDiameter12742) {
  EXPECT_EQ(distance_entre_km(2.35, 48.85, 2.35, 48.85), 0);
  EXPECT_NEAR(distance_entre_km(2, 45, 2, 46), 111.19, 0.01);
  EXPECT_NEAR(distance_entre_km(2.35, 48.85, -0.12, 51.5), 343.13, 0.01);
}

TEST(RisquesCarte, FloodKindsWordedPerTerritory) {
  struct Cas {
    Territoire t;
    std::string genre, texte;
  };
  const std::vector<Cas> cas = {
      {Territoire::France, "debordement", "débordement de cours d'eau"},
      {Territoire::France, "ruissellement", "ruissellement"},
      {Territoire::France, "submersion", "submersion marine"},
      {Territoire::France, "AE", "inondation"},
      {Territoire::EtatsUnis, "AE", "FEMA Zone AE (1% annual chance)"},
      {Territoire::EtatsUnis, "A99", "FEMA Zone A99 (1% annual chance)"},
      {Territoire::EtatsUnis, "VE", "FEMA Zone VE (coastal flood)"},
      {Territoire::EtatsUnis, "ae", "flooding"},
      {Territoire::EtatsUnis, "X", "flooding"},
      {Territoire::EtatsUnis, "debordement", "river flooding"},
      {Territoire::RoyaumeUni, "AE", "flooding"},
      {Territoire::RoyaumeUni, "submersion", "coastal flooding"},
      {Territoire::RoyaumeUni, "ruissellement", "runoff"},
  };
  for (const Cas& c : cas) EXPECT_EQ(libelle_genre_inondation(c.t, c.genre), c.texte) << c.genre;
}

}  // namespace
}  // namespace kavelo::moteur
