#include "objets/regles_genres.hpp"

#include <gtest/gtest.h>

#include "foyer_essai.hpp"
#include "objets/reglages_objets.hpp"

namespace kavelo::moteur::objets {
namespace {

using namespace test_foyer;

TEST(ReglesGenres, EffectiveFormat) {
  struct Cas {
    std::string_view genre, format, attendu;
  };
  const Cas cas[] = {
      {"eau", "gallon", "gallon"},
      {"eau", "Gallon", "bouteille"},  // keys compared byte for byte
      {"eau", "", "bouteille"},
      {"eau", " gallon", "bouteille"},
      {"cartouches-gaz", "450", "450"},
      {"station", "", ""},
      {"station", "bouteille", ""},
      {"inconnu", "gallon", ""},
      {" eau", "gallon", ""},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(format_effectif(c.genre, c.format), c.attendu) << c.genre << " / " << c.format;
  }
}

TEST(ReglesGenres, ExpectedValues) {
  struct Cas {
    std::string_view genre, format;
    std::optional<double> kcal;
    double poids_g;
    std::optional<std::uint16_t> mois;
  };
  const Cas cas[] = {
      {"aliments-secs", "puree", 1750, 520, 12},    // the format's own keeping time
      {"aliments-secs", "riz", 3500, 1000, 24},     // else the genre's
      {"aliments-secs", "inconnu", 1750, 500, 24},  // an unknown format: the first one
      {"aliments-secs", "", 1750, 500, 24},
      {"piles", "18650", std::nullopt, 47, 120},
      {"piles", "auditive", std::nullopt, 0.3, 36},
      {"lyophilises", "boite", 2500, 1000, 300},
      {"station", "", std::nullopt, 12000, std::nullopt},
      {"station", "bouteille", std::nullopt, 12000, std::nullopt},
      {"cafe", "", 0, 260, 18},
      {"epicerie", "sel", 0, 1030, 24},
  };
  for (const Cas& c : cas) {
    const auto v = valeurs_prevues(c.genre, c.format);
    ASSERT_TRUE(v) << c.genre << " / " << c.format;
    EXPECT_EQ(v->kcal, c.kcal) << c.genre << " / " << c.format;
    EXPECT_EQ(v->poids_g, c.poids_g) << c.genre << " / " << c.format;
    EXPECT_EQ(v->mois, c.mois) << c.genre << " / " << c.format;
  }
  EXPECT_FALSE(valeurs_prevues("inconnu", ""));
  EXPECT_FALSE(valeurs_prevues("libre", ""));
}

TEST(ReglesGenres, WhichDataApplyToAGenre) {
  struct Cas {
    std::string_view genre;
    bool pese, vrac, achete, materiel;
  };
  const Cas cas[] = {
      {"defibrillateur", true, false, true, true},  // a "piles" gesture, though perishable
      {"detecteur-co", true, false, true, true},    // a "remplacer" gesture
      {"cuve-fioul", false, true, true, true},      // a tank
      {"citerne-souple", false, true, true, true},
      {"libre", true, true, true, true},
      {"trousse-trauma", true, false, true, false},   // perishable
      {"bouteille-gaz", true, true, true, false},     // kept in bulk
      {"argent-liquide", true, false, false, false},  // family "papiers"
      {"passeport", true, false, false, false},
      {"gaz", true, false, false, false},
      {"couvertures", true, false, true, false},  // listed
      {"munitions", true, false, true, false},
      {"casier-vin", true, false, true, false},  // family "cave"
      {"tronconneuse", true, false, true, true},
      {"hors-catalogue", true, false, true, false},
      {"Defibrillateur", true, false, true, false},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(genre_pese(c.genre), c.pese) << c.genre;
    EXPECT_EQ(genre_vrac(c.genre), c.vrac) << c.genre;
    EXPECT_EQ(genre_achete(c.genre), c.achete) << c.genre;
    EXPECT_EQ(genre_materiel(c.genre), c.materiel) << c.genre;
  }
}

TEST(ReglesGenres, StockCategory) {
  const std::pair<std::string_view, std::optional<std::string_view>> cas[] = {
      {"eau", "eau"},
      {"cafe", "nourriture"},  // perishable food of the family "vivres"
      {"conserves", "nourriture"},
      {"lait-infantile", "nourriture"},
      {"nourriture-animaux", "nourriture"},
      {"pastilles-eau", "hygiene"},
      {"carburant", "energie"},
      {"comprimes-iode", "medicaments"},
      {"bidon-eau", std::nullopt},
      {"garde-manger", std::nullopt},  // of the family "vivres", not perishable
      {"semences", std::nullopt},      // perishable food, without a category
      {"lampe-torche", std::nullopt},
      {"hors-catalogue", std::nullopt},
      {"Eau", std::nullopt},
  };
  for (const auto& [genre, categorie] : cas)
    EXPECT_EQ(categorie_du_genre(genre), categorie) << genre;
}

TEST(ReglesGenres, AHearthToSweep) {
  EXPECT_TRUE(lieu_a_ramoner(true, "ferme"));
  EXPECT_TRUE(lieu_a_ramoner(true, "ouvert"));
  EXPECT_FALSE(lieu_a_ramoner(false, "ouvert"));
  EXPECT_FALSE(lieu_a_ramoner(true, "Ouvert"));
  EXPECT_FALSE(lieu_a_ramoner(true, "sans-conduit"));
  EXPECT_FALSE(lieu_a_ramoner(true, ""));
}

class ReglagesObjetsFoyer : public FoyerEssai {};

TEST_F(ReglagesObjetsFoyer, ListsTheSettingsByGenreThenFormat) {
  EXPECT_TRUE(valeur(lister_reglages_objets(base)).empty());

  sql("INSERT INTO objets_reglages (genre, format, poids_g, kcal, volume_l, notes) VALUES "
      "('eau', 'gallon', 3900, NULL, 3.785, 'Bidons du garage'), "
      "('conserves', 'thon', NULL, 140, NULL, ''), "
      "('eau', 'bidon-5l', 5200, NULL, NULL, ''), "
      "('piles', '', 25, NULL, NULL, 'AA rechargeables')");
  const auto reglages = valeur(lister_reglages_objets(base));
  ASSERT_EQ(reglages.size(), 4u);
  EXPECT_EQ(reglages[0].genre, "conserves");
  EXPECT_EQ(reglages[0].kcal, 140);
  EXPECT_EQ(reglages[0].poids_g, std::nullopt);
  EXPECT_EQ(reglages[1].format, "bidon-5l");
  EXPECT_EQ(reglages[2].format, "gallon");
  EXPECT_EQ(reglages[2].volume_l, 3.785);
  EXPECT_EQ(reglages[2].notes, "Bidons du garage");
  EXPECT_EQ(reglages[3].genre, "piles");
  EXPECT_EQ(json_compact(Json(reglages[3])),
            R"({"genre":"piles","format":"","poids_g":25.0,"kcal":null,"volume_l":null,)"
            R"("notes":"AA rechargeables"})");
}

TEST_F(ReglagesObjetsFoyer, AValueOfTheWrongKindFailsTheWholeListing) {
  sql("INSERT INTO objets_reglages (genre, format, poids_g) VALUES ('eau', '', 'lourd')");
  EXPECT_FALSE(lister_reglages_objets(base));
}

TEST(ReglageObjet, ReadsFromAnObjectOrAnArray) {
  const auto objet =
      Json::parse(
          R"({"genre":"eau","format":"gallon","poids_g":3900,"kcal":null,"notes":"x","autre":1})")
          .get<ReglageObjet>();
  EXPECT_EQ(objet.format, "gallon");
  EXPECT_EQ(objet.poids_g, 3900);
  EXPECT_EQ(objet.kcal, std::nullopt);
  EXPECT_EQ(objet.volume_l, std::nullopt);
  const auto tableau = Json::parse(R"(["piles","",25.5,null,null,""])").get<ReglageObjet>();
  EXPECT_EQ(tableau.genre, "piles");
  EXPECT_EQ(tableau.poids_g, 25.5);

  // Only the genre is required: format and notes default to empty, null is refused.
  const auto court = Json::parse(R"({"genre":"eau","poids_g":1})").get<ReglageObjet>();
  EXPECT_EQ(court.format, "");
  EXPECT_EQ(court.notes, "");
  EXPECT_THROW(Json::parse(R"({"genre":"eau","format":null})").get<ReglageObjet>(), Json::exception);
  EXPECT_THROW(Json::parse(R"({"format":"aa"})").get<ReglageObjet>(), Json::exception);
  EXPECT_THROW(
      Json::parse(R"({"genre":"eau","format":"","poids_g":"1","notes":""})").get<ReglageObjet>(),
      Json::exception);
}

}  // namespace
}  // namespace kavelo::moteur::objets
