#pragma once
// Map-pack files in their real shapes, made for the tests and benchmarks:
// zone databases with encoded outlines, `risques` tables, hazard-site JSON.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/sql.hpp"
#include "cartes/zones.hpp"

namespace kavelo::moteur::test_carte {

// One value of an encoded polyline (the writer's side of the format).
inline void encoder_valeur(std::int64_t valeur, std::string& sortie) {
  std::uint64_t v = static_cast<std::uint64_t>(valeur) << 1;
  if (valeur < 0) v = ~v;
  while (v >= 0x20) {
    sortie += static_cast<char>((0x20 | (v & 0x1f)) + 63);
    v >>= 5;
  }
  sortie += static_cast<char>(v + 63);
}

// A ring of (longitude, latitude) points, six decimals, latitude first.
inline std::string encoder_anneau(const std::vector<PointAnneau>& points) {
  std::string sortie;
  std::int64_t lat = 0, lon = 0;
  for (const auto& p : points) {
    const auto plat = static_cast<std::int64_t>(std::llround(p.lat * 1e6));
    const auto plon = static_cast<std::int64_t>(std::llround(p.lon * 1e6));
    encoder_valeur(plat - lat, sortie);
    encoder_valeur(plon - lon, sortie);
    lat = plat;
    lon = plon;
  }
  return sortie;
}

struct ZoneEssai {
  std::int64_t id;
  std::string genre, nom, tri;
  std::vector<std::vector<PointAnneau>> anneaux;
  // Written instead of the encoded rings when set (a NULL when "NULL").
  std::optional<std::string> anneaux_bruts = std::nullopt;
};

inline void sql_ok(Base& base, std::string_view sql) {
  auto r = base.executer(sql);
  ASSERT_TRUE(r) << r.error().texte();
}

// A zone database: `zones_emprises`, an R*Tree, holds each zone's box, `zones`
// its texts.
inline void creer_base_zones(const std::filesystem::path& chemin,
                             const std::vector<ZoneEssai>& zones) {
  std::filesystem::create_directories(chemin.parent_path());
  auto base = Base::ouvrir(chemin);
  ASSERT_TRUE(base) << base.error().texte();
  sql_ok(*base,
         "CREATE VIRTUAL TABLE zones_emprises USING rtree(id, ouest, est, sud, nord);"
         "CREATE TABLE zones (id INTEGER PRIMARY KEY, genre TEXT, nom TEXT, tri TEXT, anneaux "
         "TEXT);"
         "BEGIN");
  for (const ZoneEssai& z : zones) {
    double ouest = 180, est = -180, sud = 90, nord = -90;
    std::string anneaux;
    for (const auto& a : z.anneaux) {
      for (const auto& p : a) {
        ouest = std::min(ouest, p.lon);
        est = std::max(est, p.lon);
        sud = std::min(sud, p.lat);
        nord = std::max(nord, p.lat);
      }
      if (!anneaux.empty()) anneaux += ' ';
      anneaux += encoder_anneau(a);
    }
    if (z.anneaux.empty()) ouest = -180, est = 180, sud = -90, nord = 90;
    auto emprise = base->preparer("INSERT INTO zones_emprises VALUES (?1, ?2, ?3, ?4, ?5)");
    ASSERT_TRUE(emprise);
    ASSERT_TRUE(
        emprise->lier(1, z.id).lier(2, ouest).lier(3, est).lier(4, sud).lier(5, nord).executer());
    auto zone = base->preparer("INSERT INTO zones VALUES (?1, ?2, ?3, ?4, ?5)");
    ASSERT_TRUE(zone);
    zone->lier(1, z.id).lier(2, z.genre).lier(3, z.nom).lier(4, z.tri);
    if (z.anneaux_bruts == "NULL") {
      zone->lier(5, nullptr);
    } else {
      zone->lier(5, z.anneaux_bruts.value_or(anneaux));
    }
    ASSERT_TRUE(zone->executer());
  }
  sql_ok(*base, "COMMIT");
}

// A square ring of side `cote` degrees whose south-west corner is (lon, lat).
inline std::vector<PointAnneau> carre(double lon, double lat, double cote) {
  return {{lon, lat}, {lon + cote, lat}, {lon + cote, lat + cote}, {lon, lat + cote}};
}

struct LigneRisque {
  std::string nom, genre;
  double lon, lat;
  std::optional<double> rayon_km = std::nullopt;
};

// A database with a `risques` table; with `avec_rayon`, the column rayon_km.
inline void creer_base_risques(const std::filesystem::path& chemin,
                               const std::vector<LigneRisque>& lignes, bool avec_rayon) {
  std::filesystem::create_directories(chemin.parent_path());
  auto base = Base::ouvrir(chemin);
  ASSERT_TRUE(base) << base.error().texte();
  sql_ok(*base, avec_rayon ? "CREATE TABLE risques (nom TEXT, genre TEXT, lon REAL, lat REAL, "
                             "rayon_km REAL); BEGIN"
                           : "CREATE TABLE risques (nom TEXT, genre TEXT, lon REAL, lat REAL); "
                             "BEGIN");
  for (const auto& l : lignes) {
    auto r = base->preparer(avec_rayon ? "INSERT INTO risques VALUES (?1, ?2, ?3, ?4, ?5)"
                                       : "INSERT INTO risques VALUES (?1, ?2, ?3, ?4)");
    ASSERT_TRUE(r);
    r->lier(1, l.nom).lier(2, l.genre).lier(3, l.lon).lier(4, l.lat);
    if (avec_rayon) r->lier(5, l.rayon_km);
    ASSERT_TRUE(r->executer());
  }
  sql_ok(*base, "COMMIT");
}

}  // namespace kavelo::moteur::test_carte
