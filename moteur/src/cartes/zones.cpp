#include "cartes/zones.hpp"

#include <cstdint>

#include "casse_unicode.hpp"

namespace kavelo::moteur {

namespace {

constexpr std::string_view kZonesAuPoint =
    "SELECT z.genre, z.nom, z.tri, z.anneaux FROM zones_emprises e JOIN zones z ON z.id = e.id\n"
    "WHERE e.ouest <= ?1 AND e.est >= ?1 AND e.sud <= ?2 AND e.nord >= ?2 ORDER BY z.id";

Resultat<std::string> colonne_texte(const Requete& r, int colonne, std::string_view nom) {
  if (r.genre(colonne) != GenreSql::Texte) {
    return echec(Erreur("zone : la colonne " + std::string(nom) + " n'est pas un texte"));
  }
  return r.texte(colonne);
}

}  // namespace

Anneau decoder_anneau(std::string_view texte) {
  Anneau points;
  // Unsigned arithmetic: bits past the 64th are dropped and sums wrap.
  std::uint64_t somme_lat = 0, somme_lon = 0;
  std::uint64_t valeurs[2] = {0, 0};
  int lues = 0;
  std::uint64_t v = 0;
  unsigned decalage = 0;
  for (const char c : texte) {
    const auto b = static_cast<unsigned char>(c);
    const std::uint64_t morceau = static_cast<std::uint64_t>((static_cast<int>(b) - 63) & 31);
    if (decalage < 64) v |= morceau << decalage;
    decalage += 5;
    if (b >= 95) continue;
    valeurs[lues++] = (v >> 1) ^ (~(v & 1) + 1);
    v = 0;
    decalage = 0;
    if (lues == 2) {
      somme_lat += valeurs[0];
      somme_lon += valeurs[1];
      points.push_back({static_cast<double>(static_cast<std::int64_t>(somme_lon)) / 1e6,
                        static_cast<double>(static_cast<std::int64_t>(somme_lat)) / 1e6});
      lues = 0;
    }
  }
  return points;
}

std::vector<Anneau> decoder_anneaux(std::string_view texte) {
  std::vector<Anneau> anneaux;
  std::size_t debut = 0;
  while (debut <= texte.size()) {
    const auto fin = texte.find(' ', debut);
    const auto morceau = texte.substr(debut, fin == std::string_view::npos ? fin : fin - debut);
    if (!morceau.empty()) anneaux.push_back(decoder_anneau(morceau));
    if (fin == std::string_view::npos) break;
    debut = fin + 1;
  }
  return anneaux;
}

bool point_dans_anneaux(const std::vector<Anneau>& anneaux, double lon, double lat) {
  bool dedans = false;
  for (const Anneau& a : anneaux) {
    if (a.size() < 3) continue;
    for (std::size_t i = 0, j = a.size() - 1; i < a.size(); j = i++) {
      if ((lat < a[j].lat) != (lat < a[i].lat)) {
        const double x =
            (lat - a[i].lat) * (a[j].lon - a[i].lon) / (a[j].lat - a[i].lat) + a[i].lon;
        if (lon < x) dedans = !dedans;
      }
    }
  }
  return dedans;
}

std::string libelle_tri(std::string_view tri) {
  const auto marque = tri.find("_TRI_");
  if (marque == std::string_view::npos) return {};
  std::string_view reste = tri.substr(marque + 5);
  std::string libelle;
  while (true) {
    const auto fin = reste.find('_');
    const auto mot = reste.substr(0, fin);
    if (!mot.empty()) {
      if (!libelle.empty()) libelle += ' ';
      libelle += majuscule_initiale(mot);
    }
    if (fin == std::string_view::npos) break;
    reste.remove_prefix(fin + 1);
  }
  return libelle;
}

Resultat<BaseLecture> compter_zones(const std::filesystem::path& chemin) {
  auto base = BaseLecture::ouvrir(chemin);
  if (!base) return echec(std::move(base.error()));
  auto compte = base->base().entier("SELECT count(*) FROM zones_emprises");
  if (!compte) return echec(std::move(compte.error()));
  return std::move(*base);
}

Resultat<std::vector<ZoneAuPoint>> zones_au_point(std::span<BaseLecture> bases, double lon,
                                                  double lat) {
  std::vector<ZoneAuPoint> zones;
  for (BaseLecture& base : bases) {
    auto requete = base.preparer_en_cache(kZonesAuPoint);
    if (!requete) return echec(std::move(requete.error()));
    Requete& r = **requete;
    r.lier(1, lon).lier(2, lat);
    auto lu = r.pour_chaque_ligne([&](const Requete& ligne) -> Resultat<void> {
      ZoneAuPoint zone;
      KAVELO_LIRE(zone.genre, colonne_texte(ligne, 0, "genre"));
      KAVELO_LIRE(zone.nom, colonne_texte(ligne, 1, "nom"));
      KAVELO_LIRE(zone.tri, colonne_texte(ligne, 2, "tri"));
      std::string anneaux;
      KAVELO_LIRE(anneaux, colonne_texte(ligne, 3, "anneaux"));
      if (!point_dans_anneaux(decoder_anneaux(anneaux), lon, lat)) return {};
      zone.libelle_tri = libelle_tri(zone.tri);
      for (const ZoneAuPoint& deja : zones) {
        if (deja == zone) return {};
      }
      zones.push_back(std::move(zone));
      return {};
    });
    r.reinitialiser();
    if (!lu) return echec(std::move(lu.error()));
  }
  return zones;
}

}  // namespace kavelo::moteur
