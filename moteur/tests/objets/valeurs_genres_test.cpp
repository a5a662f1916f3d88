#include "objets/valeurs_genres.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "objets/catalogue_genres.hpp"

namespace kavelo::moteur::objets {
namespace {

TEST(ValeursGenres, OneEntryForEachCatalogueGenre) {
  std::set<std::string_view> du_catalogue, des_valeurs;
  for (const EntreeCatalogue& e : catalogue_genres()) du_catalogue.insert(e.genre);
  for (const ValeursGenre& v : valeurs_genres()) {
    EXPECT_TRUE(des_valeurs.insert(v.genre).second) << v.genre << " twice";
  }
  EXPECT_EQ(valeurs_genres().size(), 364u);
  EXPECT_EQ(des_valeurs, du_catalogue);
}

// The table's own rules: a genre with formats has the values of its first;
// format keys are unique in their genre; gestures come in the kinds' order;
// importance levels run from 0 to 3; every genre has a weight.
TEST(ValeursGenres, EntriesFollowTheTablesRules) {
  std::size_t avec_formats = 0, formats = 0;
  for (const ValeursGenre& v : valeurs_genres()) {
    EXPECT_GT(v.poids_g, 0) << v.genre;
    if (!v.formats.empty()) {
      ++avec_formats;
      formats += v.formats.size();
      const FormatGenre& premier = v.formats.front();
      EXPECT_EQ(v.poids_g, premier.poids_g) << v.genre;
      EXPECT_EQ(v.kcal, premier.kcal) << v.genre;
      EXPECT_EQ(v.volume_l, premier.volume_l) << v.genre;
      std::set<std::string_view> cles;
      for (const FormatGenre& f : v.formats) {
        EXPECT_TRUE(cles.insert(f.cle).second) << v.genre << ":" << f.cle;
      }
    }
    std::ptrdiff_t rang_precedent = -1;
    for (const GesteEntretien& g : v.entretien) {
      const auto rang = std::find(kGestes.begin(), kGestes.end(), g.geste) - kGestes.begin();
      EXPECT_LT(rang, static_cast<std::ptrdiff_t>(kGestes.size())) << v.genre << ": " << g.geste;
      EXPECT_GT(rang, rang_precedent) << v.genre;
      EXPECT_GT(g.mois, 0) << v.genre;
      rang_precedent = rang;
    }
    for (const std::uint8_t niveau : v.importance) EXPECT_LE(niveau, 3) << v.genre;
  }
  EXPECT_EQ(avec_formats, 24u);
  EXPECT_EQ(formats, 128u);
}

TEST(ValeursGenres, TellingEntries) {
  const ValeursGenre* voiture = valeurs_genre("voiture");
  ASSERT_NE(voiture, nullptr);
  EXPECT_EQ(voiture->poids_g, 1300000);
  EXPECT_EQ(voiture->importance, (std::array<std::uint8_t, 3>{1, 0, 3}));
  ASSERT_EQ(voiture->entretien.size(), 3u);
  EXPECT_EQ(voiture->entretien[1].geste, "vidange");
  EXPECT_EQ(voiture->entretien[1].mois, 12);
  EXPECT_EQ(voiture->entretien[2].geste, "controle-technique");
  EXPECT_EQ(voiture->entretien[2].fiche, 46);

  const ValeursGenre* eau = valeurs_genre("eau");
  ASSERT_NE(eau, nullptr);
  ASSERT_EQ(eau->formats.size(), 7u);
  EXPECT_EQ(eau->formats.front().cle, "bouteille");
  EXPECT_EQ(eau->poids_g, 1550);
  EXPECT_EQ(eau->volume_l, 1.5);
  EXPECT_EQ(format_du_genre(*eau, "gallon")->volume_l, 3.785);
  EXPECT_EQ(format_du_genre(*eau, "Gallon"), nullptr);

  const ValeursGenre* lyophilises = valeurs_genre("lyophilises");
  EXPECT_EQ(format_du_genre(*lyophilises, "boite")->conservation_mois, 300);
  ASSERT_EQ(lyophilises->entretien.size(), 1u);
  EXPECT_EQ(lyophilises->entretien[0].mois, 60);
  EXPECT_EQ(lyophilises->entretien[0].fiche, 24);

  // An energy of 0 is a value, not an absence.
  EXPECT_EQ(valeurs_genre("cafe")->kcal, 0.0);
  EXPECT_EQ(valeurs_genre("the")->kcal, 0.0);
  EXPECT_EQ(format_du_genre(*valeurs_genre("epicerie"), "gros-sel-10kg")->kcal, 0.0);
  EXPECT_EQ(valeurs_genre("station")->kcal, std::nullopt);

  const ValeursGenre* cartouches = valeurs_genre("cartouches-gaz");
  EXPECT_EQ(cartouches->formats.front().cle, "230");
  EXPECT_NE(format_du_genre(*cartouches, "250"), nullptr);

  EXPECT_EQ(valeurs_genre("libre"), nullptr);
  EXPECT_EQ(valeurs_genre(" eau"), nullptr);
}

}  // namespace
}  // namespace kavelo::moteur::objets
