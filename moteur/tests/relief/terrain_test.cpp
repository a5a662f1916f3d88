// Contour lines and the viewshed on terrains written by the test.
#include "relief/terrain.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "dossier_temporaire.hpp"
#include "tuiles_hgt.hpp"

namespace kavelo::moteur {
namespace {

// Metres from (lat0, lon0), on the terrain computations' Earth.
double metres_depuis(double lat, double lon, double lat0, double lon0) {
  const double n = (lat - lat0) * kMetresParDegre;
  const double e = (lon - lon0) * kMetresParDegre * std::cos(lat0 * 0.017453292519943295);
  return std::hypot(n, e);
}

std::set<double> niveaux(const std::vector<CourbeNiveau>& courbes) {
  std::set<double> s;
  for (const auto& c : courbes) s.insert(c.altitude_m);
  return s;
}

class Courbes : public ::testing::Test {
 protected:
  test::DossierTemporaire d;
  Relief relief{d.chemin()};
};

TEST_F(Courbes, IntervalsUnderFiveMetresAndEmptyBoxesAnswerNothing) {
  test::ecrire_tuile_hgt(d.chemin(), 45, 6, 121, [](double, double lon) { return (lon - 6) * 1000; });
  const std::array<double, 4> boite{6.1, 45.1, 6.9, 45.9};
  EXPECT_TRUE(calculer_courbes_niveau(relief, boite, 4.9).empty());
  EXPECT_FALSE(calculer_courbes_niveau(relief, boite, 5).empty());
  EXPECT_TRUE(calculer_courbes_niveau(relief, {6.9, 45.1, 6.1, 45.9}, 100).empty());
  EXPECT_TRUE(calculer_courbes_niveau(relief, {6.1, 45.9, 6.9, 45.1}, 100).empty());
  EXPECT_TRUE(calculer_courbes_niveau(relief, {6.1, 45.1, 6.9, 45.9}, std::nan("")).empty());
  // No tile there at all.
  EXPECT_TRUE(calculer_courbes_niveau(relief, {20.1, 45.1, 20.9, 45.9}, 100).empty());
}

TEST_F(Courbes, LevelsArePositiveMultiplesWithEveryFifthAnIndexContour) {
  // Flat at 0 m to the west, a ramp, a plateau at 1,000 m to the east.
  test::ecrire_tuile_hgt(d.chemin(), 45, 6, 121, [](double, double lon) {
    return std::clamp((lon - 6.2) * 2000, 0.0, 1000.0);
  });
  const auto courbes = calculer_courbes_niveau(relief, {6.05, 45.1, 6.95, 45.9}, 100);
  EXPECT_EQ(niveaux(courbes), (std::set<double>{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}));
  for (const auto& c : courbes) {
    EXPECT_EQ(c.maitresse, c.altitude_m == 500 || c.altitude_m == 1000) << c.altitude_m;
    EXPECT_GE(c.coordonnees.size(), 3u);
  }
  EXPECT_TRUE(std::is_sorted(courbes.begin(), courbes.end(),
                             [](const auto& a, const auto& b) { return a.altitude_m < b.altitude_m; }));

  test::ecrire_tuile_hgt(d.chemin(), 44, 6, 121, [](double, double lon) {
    return std::clamp((lon - 6.5) * 400, -40.0, 30.0);
  });
  EXPECT_EQ(niveaux(calculer_courbes_niveau(relief, {6.05, 44.1, 6.95, 44.9}, 10)),
            (std::set<double>{10, 20, 30}));
}

TEST_F(Courbes, ADamagedTileCostsNoMoreLevelsThanAnyTerrainHolds) {
  // A ramp up to 1,000 m, and a corner of samples at the format's highest.
  test::ecrire_tuile_hgt(d.chemin(), 45, 6, 121, [](double lat, double lon) {
    return lat > 45.8 && lon > 6.8 ? 32767.0 : std::clamp((lon - 6.2) * 2000, 0.0, 1000.0);
  });
  const auto s = niveaux(calculer_courbes_niveau(relief, {6.05, 45.1, 6.95, 45.9}, 5));
  ASSERT_FALSE(s.empty());
  EXPECT_EQ(*s.begin(), 5);
  EXPECT_TRUE(s.contains(1000));
  EXPECT_LE(*s.rbegin(), 10000);
}

TEST_F(Courbes, AnIsolatedPeakGivesOneClosedLine) {
  test::ecrire_tuile_hgt(d.chemin(), 45, 6, 601, [](double lat, double lon) {
    return std::max(0.0, 500 - metres_depuis(lat, lon, 45.5, 6.5) / 10);
  });
  const auto courbes = calculer_courbes_niveau(relief, {6.4, 45.44, 6.6, 45.56}, 100);
  std::vector<const CourbeNiveau*> a_200;
  for (const auto& c : courbes)
    if (c.altitude_m == 200) a_200.push_back(&c);
  ASSERT_EQ(a_200.size(), 1u);
  const auto& pts = a_200[0]->coordonnees;
  ASSERT_GT(pts.size(), 10u);
  EXPECT_EQ(pts.front().lon, pts.back().lon);
  EXPECT_EQ(pts.front().lat, pts.back().lat);
  // 200 m is 3 km from the summit.
  for (const auto& p : pts) EXPECT_NEAR(metres_depuis(p.lat, p.lon, 45.5, 6.5), 3000, 60);
}

TEST(CourbesGrille, SaddlesJoinByTheirCentreAndFlatEdgesCrossAtTheMiddle) {
  GrilleAltitudes g{2, 2, 6.0, 45.0, 0.001, 0.001, {10, 0, 0, 10}};
  // TL 10, TR 0, BL 0, BR 10; centre 5 counts as high at level 5.
  const auto segments = segments_niveau(g, 5);
  const AreteGrille gauche{0, 0, true}, bas{1, 0, false}, haut{0, 0, false}, droite{0, 1, true};
  ASSERT_EQ(segments.size(), 2u);
  EXPECT_EQ(segments[0], (SegmentCourbe{gauche, bas}));
  EXPECT_EQ(segments[1], (SegmentCourbe{haut, droite}));
  // Centre 2.5 below level 6: the low corners join.
  const auto bas_centre = segments_niveau(g, 6);
  ASSERT_EQ(bas_centre.size(), 2u);
  EXPECT_EQ(bas_centre[0], (SegmentCourbe{gauche, haut}));
  EXPECT_EQ(bas_centre[1], (SegmentCourbe{droite, bas}));

  GrilleAltitudes plat{2, 2, 6.0, 45.0, 0.001, 0.002, {7, 7, 7, 7}};
  const PointTerrain p = point_sur_arete(plat, 7, haut);
  EXPECT_DOUBLE_EQ(p.lon, 6.0 + 0.5 * 0.002);
  EXPECT_DOUBLE_EQ(p.lat, 45.0);
  // A node without data: no segment in the cells around it.
  GrilleAltitudes trou{2, 3, 6.0, 45.0, 0.001, 0.001, {0, 10, 0, 0, std::nan(""), 0}};
  EXPECT_TRUE(segments_niveau(trou, 5).empty());
}

TEST(CourbesGrille, TheStepFollowsTheBoxSize) {
  Relief vide("/nulle-part");
  // 100 km × 50 km at latitude 45: 100,000 / 360 m.
  const double dlat = 50000 * kDegresParMetre;
  const double dlon = 100000 * kDegresParMetre / std::cos(45 * 0.017453292519943295);
  const auto g = grille_courbes(vide, {6, 45 - dlat / 2, 6 + dlon, 45 + dlat / 2});
  EXPECT_NEAR(g.pas_lat / kDegresParMetre, 277.78, 0.5);
  EXPECT_NEAR(static_cast<double>(g.colonnes), 361, 1);
  // 3 km × 3 km: 30 m steps.
  const double trois = 3000 * kDegresParMetre;
  const auto petite = grille_courbes(vide, {6, 45, 6 + trois / std::cos(45 * 0.017453292519943295), 45 + trois});
  EXPECT_NEAR(petite.pas_lat / kDegresParMetre, 30, 1e-9);
  EXPECT_NEAR(static_cast<double>(petite.lignes), 101, 1);
  // Near the pole the longitude step is twenty times the latitude step.
  const auto polaire = grille_courbes(vide, {6, 89.85, 7, 89.95});
  EXPECT_NEAR(polaire.pas_lon / polaire.pas_lat, 20, 1e-9);
}

class Vue : public ::testing::Test {
 protected:
  void SetUp() override {
    // A plain at 100 m with a wall 50 m high running north-south 2 km east of the observer.
    test::ecrire_tuile_hgt(d.chemin(), 45, 6, 1201, [](double lat, double lon) {
      const double est = (lon - 6.5) * kMetresParDegre * std::cos(45.5 * 0.017453292519943295);
      (void)lat;
      return est > 1950 && est < 2100 ? 150.0 : 100.0;
    });
  }
  test::DossierTemporaire d;
  Relief relief{d.chemin()};
  const PointTerrain observateur{6.5, 45.5};
};

TEST_F(Vue, RadiusAndHeightsAreClampedAsDocumented) {
  const struct {
    double rayon_km;
    std::uint64_t n;
  } cas[] = {{0.1, 17}, {0, 17}, {-3, 17}, {0.5, 17}, {50, 400}, {30, 400}};
  for (const auto& c : cas) {
    const auto v = calculer_vue(relief, observateur, 1.7, 0, c.rayon_km);
    ASSERT_TRUE(v) << c.rayon_km;
    EXPECT_EQ(v->largeur, c.n) << c.rayon_km;
    EXPECT_EQ(v->hauteur, c.n);
    ASSERT_EQ(v->vues.size(), c.n * c.n);
    if (c.n % 2 == 1) {
      EXPECT_EQ(v->vues[(c.n / 2) * c.n + c.n / 2], 1);
    }
    EXPECT_EQ(v->vues[0], -128) << "corner beyond the radius";
    EXPECT_EQ(v->altitude_observateur_m, 100);
  }
  const auto vue = [&](double h, double cible) {
    return calculer_vue(relief, observateur, h, cible, 5)->vues;
  };
  EXPECT_EQ(vue(-5, 0), vue(0, 0));
  EXPECT_EQ(vue(500, 0), vue(200, 0));
  EXPECT_NE(vue(200, 0), vue(0, 0));
  // The target height is used as given, negative included.
  EXPECT_NE(vue(1.7, -3), vue(1.7, 0));
}

TEST_F(Vue, AWallHidesThePlainBehindIt) {
  const auto v = calculer_vue(relief, observateur, 1.7, 0, 5);
  ASSERT_TRUE(v);
  const std::uint64_t n = v->largeur;
  std::size_t comptees = 0, vues = 0;
  for (std::uint64_t r = 0; r < n; ++r) {
    for (std::uint64_t k = 0; k < n; ++k) {
      const std::int8_t c = v->vues[r * n + k];
      const double lon = v->nord_ouest.lon + (k + 0.5) * v->pas_lon;
      const double lat = v->nord_ouest.lat - (r + 0.5) * v->pas_lat;
      const double est = (lon - 6.5) * kMetresParDegre * std::cos(45.5 * 0.017453292519943295);
      const double d = metres_depuis(lat, lon, 45.5, 6.5);
      if (d > 5000) {
        EXPECT_EQ(c, -128);
        continue;
      }
      ++comptees;
      vues += c == 1;
      // Beyond the wall the plain is hidden; west of it, seen (a cell off the band edges).
      const double mur_a = 2100 * d / est;  // how far along this bearing the wall's far face lies
      if (est > 2300 && d > mur_a + 200) {
        EXPECT_EQ(c, 0) << r << "," << k;
      }
      if (est < 1800) {
        EXPECT_EQ(c, 1) << r << "," << k;
      }
    }
  }
  EXPECT_DOUBLE_EQ(v->part_vue, static_cast<double>(vues) / comptees);
  EXPECT_LT(v->part_vue, 0.95);
}

TEST_F(Vue, APointWithoutTileIsRefused) {
  const auto v = calculer_vue(relief, {20.5, 45.5}, 1.7, 0, 10);
  ASSERT_FALSE(v);
  EXPECT_EQ(v.error().texte(), "Pas de relief installé à cet endroit.");
}

TEST_F(Vue, APointOverFourVoidSamplesIsRefusedAsWithoutTile) {
  // North of the plain, a tile at 300 m with a hole of void samples around 46.5° N 6.5° E.
  test::ecrire_tuile_hgt(d.chemin(), 46, 6, 121, [](double lat, double lon) {
    const bool trou = std::abs(lat - 46.5) < 0.02 && std::abs(lon - 6.5) < 0.02;
    return trou ? static_cast<double>(kEchantillonVide) : 300.0;
  });
  const auto v = calculer_vue(relief, {6.503, 46.503}, 1.7, 0, 10);
  ASSERT_FALSE(v);
  EXPECT_EQ(v.error().texte(), "Pas de relief installé à cet endroit.");
  // Away from the hole the same tile answers.
  const auto pres = calculer_vue(relief, {6.6, 46.6}, 1.7, 0, 10);
  ASSERT_TRUE(pres);
  EXPECT_EQ(pres->altitude_observateur_m, 300);
}

}  // namespace
}  // namespace kavelo::moteur
