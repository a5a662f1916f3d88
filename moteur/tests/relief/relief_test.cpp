// The elevation store on tiles written by the test.
#include "relief/relief.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

#include "dossier_temporaire.hpp"
#include "tuiles_hgt.hpp"

namespace kavelo::moteur {
namespace {

namespace fs = std::filesystem;

TEST(ReliefStore, TilePathsFollowTheSquareNames) {
  Relief relief("/d");
  const struct {
    double lat, lon;
    const char* attendu;
  } cas[] = {{45.7, 6.2, "/d/N45/N45E006.hgt"},
             {-12.3, -1.5, "/d/S13/S13W002.hgt"},
             {-0.5, -0.5, "/d/S01/S01W001.hgt"},
             {0.5, 0.5, "/d/N00/N00E000.hgt"},
             {5.0, 123.0, "/d/N05/N05E123.hgt"}};
  for (const auto& c : cas) {
    EXPECT_EQ(chemin_tuile_relief(relief, static_cast<int>(std::floor(c.lat)),
                                  static_cast<int>(std::floor(c.lon)), "hgt"),
              fs::path(c.attendu))
        << c.lat << "," << c.lon;
  }
  EXPECT_EQ(chemin_tuile_relief(relief, 43, 7, "mer"), fs::path("/d/N43/N43E007.mer"));
}

TEST(ReliefStore, VoidSamplesAreLeftOutAndFourVoidsAnswerNothing) {
  test::DossierTemporaire d;
  // 3 × 3: the north-west cell has two voids, 100 and 200; the south-east cell is all void.
  const std::int16_t V = kEchantillonVide;
  test::ecrire_octets_hgt(d.chemin() / "N45" / "N45E006.hgt", {V, 100, 7, 200, V, V, 7, V, V});
  Relief relief(d.chemin());
  LecteurRelief lecteur(relief);
  EXPECT_DOUBLE_EQ(*altitude_relief(lecteur, 45.75, 6.25), 150.0);
  EXPECT_FALSE(altitude_relief(lecteur, 45.25, 6.75));
  // A node alone is its own value.
  EXPECT_DOUBLE_EQ(*altitude_relief(lecteur, 46.0 - 1e-12, 6.5), 100.0);
}

TEST(ReliefStore, FileSizesDecideBetweenTileSeaMarkerAndNothing) {
  test::DossierTemporaire d;
  const fs::path bande = d.chemin() / "N45";
  // 1201 samples of 300 m load; one byte more, or n = 1, falls back to the marker.
  test::ecrire_tuile_hgt(d.chemin(), 45, 6, 1201, [](double, double) { return 300.0; });
  test::ecrire_tuile_hgt(d.chemin(), 45, 7, 1201, [](double, double) { return 300.0; });
  std::ofstream(bande / "N45E007.hgt", std::ios::app).put('x');
  test::ecrire_octets_hgt(bande / "N45E008.hgt", {42});
  test::ecrire_marque_mer(d.chemin(), 45, 7);
  test::ecrire_marque_mer(d.chemin(), 45, 8);
  // Both: the tile wins.
  test::ecrire_marque_mer(d.chemin(), 45, 6);
  // Only the marker; then nothing at all.
  test::ecrire_marque_mer(d.chemin(), 45, 9);

  Relief relief(d.chemin());
  LecteurRelief lecteur(relief);
  const struct {
    double lon;
    std::optional<double> attendu;
  } cas[] = {{6.3, 300.0}, {7.3, 0.0}, {8.3, 0.0}, {9.3, 0.0}, {10.3, std::nullopt}};
  for (const auto& c : cas) EXPECT_EQ(altitude_relief(lecteur, 45.4, c.lon), c.attendu) << c.lon;
}

TEST(ReliefStore, InterpolatesAtTheRowAndColumnOfThePoint) {
  test::DossierTemporaire d;
  // Each sample is row × 1000 + column, so the value names its position.
  const int n = 11;
  std::vector<std::int16_t> v(n * n);
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) v[r * n + c] = static_cast<std::int16_t>(r * 1000 + c);
  test::ecrire_octets_hgt(d.chemin() / "S13" / "S13W002.hgt", v);
  test::ecrire_octets_hgt(d.chemin() / "N46" / "N46E006.hgt", v);
  test::ecrire_octets_hgt(d.chemin() / "N45" / "N45E006.hgt", v);
  Relief relief(d.chemin());
  LecteurRelief lecteur(relief);
  // Row 0.3 × 10 from the north, column 0.5 × 10 from the west.
  EXPECT_NEAR(*altitude_relief(lecteur, -12.3, -1.5), 3005.0, 1e-6);
  // 46.0 reads N46 at its southern row; 45.999 reads N45 near its northern row.
  EXPECT_NEAR(*altitude_relief(lecteur, 46.0, 6.0), 10000.0, 1e-9);
  EXPECT_NEAR(*altitude_relief(lecteur, 45.999, 6.0), 10.0, 1e-6);
  // A view across the antimeridian asks for E366: the same square as E006.
  EXPECT_NEAR(*altitude_relief(lecteur, 45.999, 366.0), 10.0, 1e-6);
  EXPECT_FALSE(altitude_relief(lecteur, std::nan(""), 6.0));
  EXPECT_FALSE(altitude_relief(lecteur, 45.5, INFINITY));
}

TEST(ReliefStore, TheCacheEvictsTheOldestOfThirteenSquares) {
  test::DossierTemporaire d;
  test::ecrire_tuile_hgt(d.chemin(), 45, 0, 3, [](double, double) { return 100.0; });
  Relief relief(d.chemin());
  LecteurRelief premier(relief), autre(relief);
  EXPECT_EQ(altitude_relief(premier, 45.5, 0.5), 100.0);
  test::ecrire_tuile_hgt(d.chemin(), 45, 0, 3, [](double, double) { return 200.0; });
  // Still cached: another reader finds the old tile without going to disk.
  EXPECT_EQ(altitude_relief(autre, 45.5, 0.5), 100.0);
  for (int j = 1; j <= 12; ++j) {
    (void)altitude_relief(autre, 45.5, j + 0.5);
    EXPECT_LE(relief.entrees_cache(), kEntreesCacheRelief);
  }
  // The first square left with the thirteenth; a reader that moved on reads the disk again.
  EXPECT_EQ(altitude_relief(autre, 45.5, 0.5), 200.0);
  // The reader that stayed keeps its own tile.
  EXPECT_EQ(altitude_relief(premier, 45.5, 0.5), 100.0);
}

TEST(ReliefStore, EmptyingTheCacheSeesTilesInstalledSince) {
  test::DossierTemporaire d;
  Relief relief(d.chemin());
  LecteurRelief lecteur(relief);
  EXPECT_FALSE(altitude_relief(lecteur, 45.5, 6.5));
  test::ecrire_tuile_hgt(d.chemin(), 45, 6, 3, [](double, double) { return 50.0; });
  LecteurRelief deuxieme(relief);
  EXPECT_FALSE(altitude_relief(deuxieme, 45.5, 6.5));
  relief.vider_cache();
  LecteurRelief troisieme(relief);
  EXPECT_EQ(altitude_relief(troisieme, 45.5, 6.5), 50.0);
}

TEST(ReliefStore, TwoThreadsOverTwentySquaresSeeTheRightValues) {
  test::DossierTemporaire d;
  for (int j = 0; j < 20; ++j) {
    test::ecrire_tuile_hgt(d.chemin(), 45, j, 5, [j](double, double) { return 100.0 * j + 7; });
  }
  Relief relief(d.chemin());
  std::atomic<int> erreurs{0};
  std::atomic<std::size_t> plus_grand{0};
  std::atomic<bool> fini{false};
  std::thread guet([&] {
    while (!fini) {
      const std::size_t n = relief.entrees_cache();
      if (n > plus_grand) plus_grand = n;
    }
  });
  auto travail = [&](int graine) {
    LecteurRelief lecteur(relief);
    unsigned x = static_cast<unsigned>(graine);
    for (int k = 0; k < 1000; ++k) {
      x = x * 1103515245u + 12345u;
      const int j = static_cast<int>((x >> 16) % 20);
      const auto h = altitude_relief(lecteur, 45.3, j + 0.6);
      if (!h || *h != 100.0 * j + 7) ++erreurs;
    }
  };
  std::thread a(travail, 1), b(travail, 2);
  a.join();
  b.join();
  fini = true;
  guet.join();
  EXPECT_EQ(erreurs, 0);
  EXPECT_LE(plus_grand.load(), kEntreesCacheRelief);
  EXPECT_LE(relief.entrees_cache(), kEntreesCacheRelief);
}

}  // namespace
}  // namespace kavelo::moteur
