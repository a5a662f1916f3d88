// The readers of point arguments shared by the terrain commands.
#include "commandes/points.hpp"

#include <gtest/gtest.h>

#include "appel.hpp"

namespace kavelo::app {
namespace {

TEST(ArgumentsPoints, APointIsTwoNumbersLongitudeFirst) {
  const struct {
    const char* corps;
    bool accepte;
    const char* message;  // part of the refusal
  } cas[] = {
      {R"({"point":[6.5,45.25]})", true, ""},
      {R"({"point":[6,45]})", true, ""},
      {R"({"point":[6]})", false, "invalid length 1"},
      {R"({"point":[6,45,100]})", false, "invalid length 3"},
      {R"({"point":{"lon":6,"lat":45}})", false, "invalid type: map"},
      {R"({"point":[6,"45"]})", false, "invalid type: string"},
      {R"({"point":null})", false, "invalid type: null"},
      {R"({})", false, "missing required key point"},
  };
  for (const auto& c : cas) {
    test::Appel appel;
    auto requete = appel.requete("vue_depuis_point", Json::parse(c.corps));
    const auto lu = lire_point_argument(requete, "point");
    EXPECT_EQ(lu.has_value(), c.accepte) << c.corps;
    if (lu) {
      EXPECT_EQ(lu->lon, Json::parse(c.corps)["point"][0].get<double>());
      EXPECT_EQ(lu->lat, Json::parse(c.corps)["point"][1].get<double>());
    } else {
      const std::string texte = lu.error().texte();
      EXPECT_NE(texte.find("`point`"), std::string::npos) << texte;
      EXPECT_NE(texte.find("vue_depuis_point"), std::string::npos) << texte;
      EXPECT_NE(texte.find(c.message), std::string::npos) << texte;
    }
  }
}

TEST(ArgumentsPoints, AListFailsWholeOnItsFirstBadPoint) {
  test::Appel appel;
  auto vide = appel.requete("liaisons_radio", Json::parse(R"({"postes":[]})"));
  ASSERT_TRUE(lire_points_argument(vide, "postes"));
  EXPECT_TRUE(lire_points_argument(vide, "postes")->empty());

  auto deux = appel.requete("liaisons_radio", Json::parse(R"({"postes":[[1,2],[3.5,4]]})"));
  const auto lus = lire_points_argument(deux, "postes");
  ASSERT_TRUE(lus);
  ASSERT_EQ(lus->size(), 2u);
  EXPECT_EQ((*lus)[1].lon, 3.5);
  EXPECT_EQ((*lus)[1].lat, 4);

  auto mauvais = appel.requete("liaisons_radio", Json::parse(R"({"postes":[[1,2],[3]]})"));
  const auto refuse = lire_points_argument(mauvais, "postes");
  ASSERT_FALSE(refuse);
  EXPECT_NE(refuse.error().texte().find("invalid length 1"), std::string::npos);
  auto objet = appel.requete("liaisons_radio", Json::parse(R"({"postes":{"a":[1,2]}})"));
  EXPECT_FALSE(lire_points_argument(objet, "postes"));
}

}  // namespace
}  // namespace kavelo::app
