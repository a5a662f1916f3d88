// The elevation store and the contour lines against GDAL's own tools on the
// same generated tiles: an oracle written by other people. Skipped, saying
// so, where Debian's gdal-bin is not installed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "dossier_temporaire.hpp"
#include "json.hpp"
#include "relief/relief.hpp"
#include "relief/terrain.hpp"
#include "tuiles_hgt.hpp"

namespace kavelo::moteur {
namespace {

namespace fs = std::filesystem;

bool gdal_present() { return std::system("command -v gdal_contour >/dev/null 2>&1") == 0; }

// Three separate smooth hills over a plain at 53 m.
double collines(double lat, double lon) {
  auto colline = [&](double la, double lo, double h) {
    const double dn = (lat - la) * 111.195, de = (lon - lo) * 111.195 * 0.7;
    return h * std::exp(-(dn * dn + de * de) / (2 * 6.0 * 6.0));
  };
  return 53 + colline(45.3, 6.3, 430) + colline(45.7, 6.35, 655) + colline(45.5, 6.72, 861);
}

std::string lancer(const std::string& commande) {
  std::string sortie;
  FILE* f = popen(commande.c_str(), "r");
  if (!f) return sortie;
  char tampon[4096];
  while (std::size_t n = std::fread(tampon, 1, sizeof tampon, f)) sortie.append(tampon, n);
  EXPECT_EQ(pclose(f), 0) << commande;
  return sortie;
}

class ReliefGdal : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!gdal_present()) GTEST_SKIP() << "gdal-bin absent (apt-get install gdal-bin): oracle not run";
    tuile = test::ecrire_tuile_hgt(d.chemin(), 45, 6, kCote, collines);
  }
  // GDAL reads only the SRTM sizes.
  static constexpr int kCote = 1201;
  test::DossierTemporaire d;
  fs::path tuile;
};

TEST_F(ReliefGdal, EverySamplePositionReadsAsGdallocationinfoReadsIt) {
  std::ostringstream points;
  std::vector<std::pair<double, double>> positions;
  // The northern row and the eastern column lie on the next squares' edges
  // (46° is N46, 7° is E007), which the store reads there: not this tile.
  for (int r = 1; r < kCote; ++r) {
    for (int c = 0; c + 1 < kCote; ++c) {
      const double lat = 46 - static_cast<double>(r) / (kCote - 1);
      const double lon = 6 + static_cast<double>(c) / (kCote - 1);
      positions.emplace_back(lat, lon);
      char ligne[64];
      std::snprintf(ligne, sizeof ligne, "%.12f %.12f\n", lon, lat);
      points << ligne;
    }
  }
  const fs::path entree = d.chemin() / "points.txt";
  std::ofstream(entree) << points.str();
  std::istringstream valeurs(
      lancer("gdallocationinfo -valonly -wgs84 '" + tuile.string() + "' < '" + entree.string() + "'"));
  Relief relief(d.chemin());
  LecteurRelief lecteur(relief);
  std::size_t differences = 0;
  for (const auto& [lat, lon] : positions) {
    double gdal = 0;
    ASSERT_TRUE(valeurs >> gdal);
    const auto nous = altitude_relief(lecteur, lat, lon);
    ASSERT_TRUE(nous);
    if (std::abs(*nous - gdal) > 1e-6) ++differences;
  }
  EXPECT_EQ(differences, 0u);
}

struct LigneGdal {
  std::vector<PointTerrain> points;
};

// Metres between a point and a segment, on a local flat projection.
double distance_segment(PointTerrain p, PointTerrain a, PointTerrain b) {
  const double kx = kMetresParDegre * std::cos(p.lat * 0.017453292519943295), ky = kMetresParDegre;
  const double px = (p.lon - a.lon) * kx, py = (p.lat - a.lat) * ky;
  const double bx = (b.lon - a.lon) * kx, by = (b.lat - a.lat) * ky;
  const double l2 = bx * bx + by * by;
  const double t = l2 > 0 ? std::clamp((px * bx + py * by) / l2, 0.0, 1.0) : 0.0;
  return std::hypot(px - t * bx, py - t * by);
}

TEST_F(ReliefGdal, ContourLinesAgreeWithGdalContour) {
  const fs::path sortie = d.chemin() / "courbes.geojson";
  lancer("gdal_contour -q -i 100 -a elev -f GeoJSON '" + tuile.string() + "' '" + sortie.string() + "'");
  std::ifstream f(sortie);
  const Json geo = Json::parse(f);
  std::map<double, std::vector<LigneGdal>> gdal;
  for (const Json& e : geo["features"]) {
    LigneGdal l;
    for (const Json& c : e["geometry"]["coordinates"]) l.points.push_back({c[0], c[1]});
    gdal[e["properties"]["elev"].get<double>()].push_back(std::move(l));
  }
  Relief relief(d.chemin());
  const auto nous = calculer_courbes_niveau(relief, {6, 45, 7, 46}, 100);
  std::map<double, std::vector<const CourbeNiveau*>> par_niveau;
  for (const auto& c : nous) par_niveau[c.altitude_m].push_back(&c);

  std::vector<double> niveaux_gdal, niveaux_nous;
  for (const auto& [n, _] : gdal) niveaux_gdal.push_back(n);
  for (const auto& [n, _] : par_niveau) niveaux_nous.push_back(n);
  EXPECT_EQ(niveaux_nous, niveaux_gdal);

  // One grid step of ours, at least one sample spacing of the tile.
  const double pas = std::max(kMetresParDegre / 360, kMetresParDegre / (kCote - 1));
  for (const auto& [niveau, lignes] : par_niveau) {
    std::size_t fermees_nous = 0, fermees_gdal = 0;
    for (const auto* c : lignes) {
      const auto& p = c->coordonnees;
      fermees_nous += p.front().lon == p.back().lon && p.front().lat == p.back().lat;
      for (const auto& point : p) {
        double meilleure = INFINITY;
        for (const auto& l : gdal[niveau]) {
          for (std::size_t k = 0; k + 1 < l.points.size(); ++k)
            meilleure = std::min(meilleure, distance_segment(point, l.points[k], l.points[k + 1]));
        }
        ASSERT_LE(meilleure, pas) << "level " << niveau;
      }
    }
    for (const auto& l : gdal[niveau]) {
      fermees_gdal += l.points.front().lon == l.points.back().lon &&
                      l.points.front().lat == l.points.back().lat;
    }
    EXPECT_EQ(fermees_nous, fermees_gdal) << "level " << niveau;
  }
}

}  // namespace
}  // namespace kavelo::moteur
