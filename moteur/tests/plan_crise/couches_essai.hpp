#pragma once
// Risk layers for the crisis-plan checks: a real flood-zone database in a
// data folder, positions laid along one meridian by their distance north of
// the home, and an altitude lookup read from a table.

#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cartes/bases_carte.hpp"
#include "cartes/carte_essai.hpp"
#include "dossier_temporaire.hpp"
#include "plan_crise/couches_risque.hpp"
#include "preparation/aleas_carte.hpp"

namespace kavelo::moteur::test_plan_crise {

constexpr double kDegreParKm = 1 / 111.19492664455873;
constexpr Position kMaison{2.0, 45.0};

// `km` north of the home (south when negative).
inline Position nord(double km) {
  return {kMaison.longitude, kMaison.latitude + km * kDegreParKm};
}

// "[lon,lat]" for a GeoJSON text.
inline std::string coordonnees(const Position& p) {
  char tampon[96];
  std::snprintf(tampon, sizeof tampon, "[%.12f,%.12f]", p.longitude, p.latitude);
  return tampon;
}

inline SiteRisque site_au_nord(std::string genre, double km, std::string nom = "",
                               std::optional<double> rayon = std::nullopt) {
  const Position p = nord(km);
  SiteRisque s;
  s.genre = std::move(genre);
  s.nom = std::move(nom);
  s.lon = p.longitude;
  s.lat = p.latitude;
  s.rayon_km = rayon;
  return s;
}

// A square zone covering the meridian from `debut` to `fin` km north.
inline test_carte::ZoneEssai zone_nord(std::int64_t id, std::string genre, std::string nom,
                                       double debut, double fin, std::string tri = "") {
  const double sud = nord(debut).latitude, haut = nord(fin).latitude;
  const double ouest = kMaison.longitude - 0.01, est = kMaison.longitude + 0.01;
  return {id,
          std::move(genre),
          std::move(nom),
          std::move(tri),
          {{{ouest, sud}, {est, sud}, {est, haut}, {ouest, haut}}}};
}

// The lookup over a flood-zone database written in a data folder, opened
// as the commands open it.
inline RechercheZones zones_inondables(const test::DossierTemporaire& dossier,
                                       const std::vector<test_carte::ZoneEssai>& zones) {
  test_carte::creer_base_zones(dossier / "donnees" / "carte" / "zones-inondables.sqlite", zones);
  return recherche_zones(ouvrir_bases_zones_inondables(dossier / "donnees"));
}

// Altitudes by distance north of the home, in whole metres of the table;
// a position the table lacks has none.
inline RechercheAltitude altitudes(std::map<long, double> par_metre_nord) {
  return [table = std::move(par_metre_nord)](double, double lat) -> std::optional<double> {
    const long m = std::lround((lat - kMaison.latitude) / kDegreParKm * 1000);
    const auto it = table.find(m);
    if (it == table.end()) return std::nullopt;
    return it->second;
  };
}

}  // namespace kavelo::moteur::test_plan_crise
