#include "cartes/zones.hpp"

#include <gtest/gtest.h>

#include <array>

#include "carte_essai.hpp"
#include "dossier_temporaire.hpp"

namespace kavelo::moteur {
namespace {

using test_carte::carre;
using test_carte::creer_base_zones;
using test_carte::encoder_anneau;
using test_carte::ZoneEssai;

TEST(DecoderAnneau, ReadsTheEncodedPolylineFormat) {
  // The format's published example, written with five decimals: read with
  // six, every coordinate comes out ten times smaller.
  const Anneau a = decoder_anneau("_p~iF~ps|U_ulLnnqC_mqNvxq`@");
  ASSERT_EQ(a.size(), 3u);
  EXPECT_DOUBLE_EQ(a[0].lat, 3.85);
  EXPECT_DOUBLE_EQ(a[0].lon, -12.02);
  EXPECT_DOUBLE_EQ(a[1].lat, 4.07);
  EXPECT_DOUBLE_EQ(a[1].lon, -12.095);
  EXPECT_DOUBLE_EQ(a[2].lat, 4.3252);
  EXPECT_DOUBLE_EQ(a[2].lon, -12.6453);
}

TEST(DecoderAnneau, NeverFailsOnMalformedText) {
  const std::string deux_points = encoder_anneau({{2.35, 48.85}, {2.36, 48.86}});
  std::vector<std::pair<std::string, std::size_t>> cas;
  cas.emplace_back("", 0);
  cas.emplace_back(deux_points, 2);
  // A lone latitude, then a value cut in the middle: both dropped.
  for (std::string_view fin : {"?", "?_", "?__"})
    cas.emplace_back(deux_points + std::string(fin), 2);
  // A value that runs on for far more than 64 bits, then ends.
  std::string longue(200, '\xFF');
  longue.append("??");
  cas.emplace_back(longue, 1);
  // Bytes below 63 wrap around; the last value never ends.
  cas.emplace_back(std::string("\x01\x02\x7F\x80", 4), 1);
  for (const auto& [texte, points] : cas) EXPECT_EQ(decoder_anneau(texte).size(), points) << texte;
}

TEST(DecoderAnneaux, SkipsEmptyPiecesBetweenRings) {
  const std::string a = encoder_anneau(carre(2, 48, 1));
  const std::string b = encoder_anneau(carre(2.2, 48.2, 0.1));
  const auto simple = decoder_anneaux(a + " " + b);
  ASSERT_EQ(simple.size(), 2u);
  EXPECT_EQ(decoder_anneaux(a + "  " + b), simple);
  EXPECT_EQ(decoder_anneaux(" " + a + " " + b + " "), simple);
  EXPECT_TRUE(decoder_anneaux("   ").empty());
}

TEST(PointDansAnneaux, EvenOddOverEveryRing) {
  const auto triangle =
      decoder_anneaux(encoder_anneau({{2.35, 48.85}, {2.36, 48.85}, {2.36, 48.86}}));
  EXPECT_TRUE(point_dans_anneaux(triangle, 2.358, 48.852));
  EXPECT_FALSE(point_dans_anneaux(triangle, 2.352, 48.858));

  const std::vector<Anneau> troue = {carre(0, 0, 10), carre(4, 4, 2)};
  EXPECT_TRUE(point_dans_anneaux(troue, 1, 1));
  EXPECT_FALSE(point_dans_anneaux(troue, 5, 5));  // in the hole
  const std::vector<Anneau> deux = {carre(0, 0, 1), carre(5, 5, 1)};
  EXPECT_TRUE(point_dans_anneaux(deux, 0.5, 0.5));
  EXPECT_TRUE(point_dans_anneaux(deux, 5.5, 5.5));
  EXPECT_FALSE(point_dans_anneaux(deux, 3, 3));
  // Two points make no area.
  EXPECT_FALSE(point_dans_anneaux({{{0, 0}, {1, 1}}}, 0.5, 0.5));
}

TEST(LibelleTri, TakesTheWordsAfterTheMarker) {
  const std::array<std::pair<std::string_view, std::string_view>, 6> cas = {{
      {"x_TRI_val_de__loire", "Val De Loire"},
      {"FR_TRI_tours", "Tours"},
      {"FR_TRI__étang_", "Étang"},
      {"FR_TRI_straße", "Straße"},
      {"FR_TRI_ßa", "SSa"},
      {"sans_marque", ""},
  }};
  for (const auto& [tri, libelle] : cas) EXPECT_EQ(libelle_tri(tri), libelle) << tri;
}

class ZonesAuPoint : public ::testing::Test {
 protected:
  test::DossierTemporaire dossier;

  std::vector<BaseLecture> ouvrir(std::initializer_list<std::string_view> noms) {
    std::vector<BaseLecture> bases;
    for (auto nom : noms) {
      auto b = compter_zones(dossier / nom);
      EXPECT_TRUE(b) << b.error().texte();
      if (b) bases.push_back(std::move(*b));
    }
    return bases;
  }
};

TEST_F(ZonesAuPoint, AnswersTheZonesWhoseOutlineHoldsThePointOnceEach) {
  const ZoneEssai loire{7, "debordement", "La Loire", "FR_TRI_tours", {carre(0.6, 47.3, 0.2)}};
  creer_base_zones(dossier / "a.sqlite",
                   {loire,
                    // Its box holds the point, its outline does not.
                    {3, "ruissellement", "", "", {{{0.6, 47.3}, {0.8, 47.3}, {0.6, 47.45}}}},
                    {2, "submersion", "Côte", "x_TRI_cote", {carre(0.69, 47.39, 0.02)}},
                    {9, "debordement", "Ailleurs", "", {carre(5, 45, 1)}}});
  creer_base_zones(dossier / "b.sqlite",
                   {loire, {1, "debordement", "Le Cher", "FR_TRI_tours", {carre(0.5, 47.2, 1)}}});
  auto bases = ouvrir({"a.sqlite", "b.sqlite"});
  const auto zones = zones_au_point(bases, 0.7, 47.4);
  ASSERT_TRUE(zones) << zones.error().texte();
  ASSERT_EQ(zones->size(), 3u);
  EXPECT_EQ((*zones)[0], (ZoneAuPoint{"submersion", "Côte", "x_TRI_cote", "Cote"}));
  EXPECT_EQ((*zones)[1], (ZoneAuPoint{"debordement", "La Loire", "FR_TRI_tours", "Tours"}));
  EXPECT_EQ((*zones)[2].nom, "Le Cher");
  // The statement is prepared once per connection.
  ASSERT_TRUE(zones_au_point(bases, 0.7, 47.4));
  EXPECT_EQ(bases[0].requetes_en_cache(), 1u);
  // A point on the west edge of a box passes the box test, and the outline's.
  const auto bord = zones_au_point(bases, 0.5, 47.5);
  ASSERT_TRUE(bord);
  ASSERT_EQ(bord->size(), 1u);
  EXPECT_EQ((*bord)[0].nom, "Le Cher");
}

TEST_F(ZonesAuPoint, ANullOutlineOrAMissingTableFailsTheWholeCall) {
  creer_base_zones(dossier / "bonne.sqlite", {{1, "debordement", "", "", {carre(0, 0, 1)}}});
  creer_base_zones(dossier / "nulle.sqlite",
                   {{1, "debordement", "", "", {carre(0, 0, 1)}, "NULL"}});
  auto bases = ouvrir({"bonne.sqlite", "nulle.sqlite"});
  EXPECT_FALSE(zones_au_point(bases, 0.5, 0.5));
  // Outside every box no row is read, so nothing fails.
  EXPECT_TRUE(zones_au_point(bases, 50, 50));

  auto sans_zones = Base::ouvrir(dossier / "emprises.sqlite");
  ASSERT_TRUE(sans_zones);
  ASSERT_TRUE(sans_zones->executer("CREATE TABLE zones_emprises (id, ouest, est, sud, nord)"));
  auto seule = ouvrir({"emprises.sqlite"});
  EXPECT_FALSE(zones_au_point(seule, 0, 0));
}

TEST_F(ZonesAuPoint, OpeningChecksTheBoxTable) {
  EXPECT_FALSE(compter_zones(dossier / "absente.sqlite"));
  test::ecrire(dossier / "texte.sqlite", "pas une base");
  EXPECT_FALSE(compter_zones(dossier / "texte.sqlite"));
  auto vide = Base::ouvrir(dossier / "vide.sqlite");
  ASSERT_TRUE(vide && vide->executer("CREATE TABLE autre (x)"));
  EXPECT_FALSE(compter_zones(dossier / "vide.sqlite"));
  EXPECT_FALSE(compter_zones(std::string("a\0b", 3)));
}

}  // namespace
}  // namespace kavelo::moteur
