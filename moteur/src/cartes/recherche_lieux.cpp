#include "cartes/recherche_lieux.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/colonnes.hpp"
#include "cartes/bases_carte.hpp"
#include "casse_unicode.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace fs = std::filesystem;

namespace {

// A pasted page must not make each database scan for thousands of phrases.
constexpr std::size_t kMotsMax = 32;

struct Candidat {
  Lieu lieu;
  std::int64_t rang = 0;
  std::optional<std::int64_t> population;
};

}  // namespace

Json ecrire_json_lieu(const Lieu& l) {
  Json j = Json::object();
  j["nom"] = l.nom;
  j["genre"] = l.genre;
  j["lon"] = json_reel(l.lon);
  j["lat"] = json_reel(l.lat);
  return j;
}

std::vector<fs::path> choisir_bases_lieux(const fs::path& donnees, Territoire territoire) {
  std::vector<fs::path> bases;
  const auto toutes = lister_bases_lieux(donnees);
  bool us_complete = false;
  for (const auto& chemin : toutes) {
    if (chemin.filename() == "lieux-us.sqlite") us_complete = true;
  }
  for (const auto& chemin : toutes) {
    const std::string nom = chemin.filename().native();
    switch (territoire) {
      case Territoire::France:
        if (!nom.starts_with("lieux-us")) bases.push_back(chemin);
        break;
      case Territoire::EtatsUnis:
        if (nom.starts_with("lieux-us") && !(us_complete && nom.starts_with("lieux-us-essai-")))
          bases.push_back(chemin);
        break;
      case Territoire::RoyaumeUni:
        if (nom == "lieux-royaume-uni.sqlite") bases.push_back(chemin);
        break;
    }
  }
  return bases;
}

std::vector<std::string> requete_fts_lieux(std::string_view texte) {
  std::vector<std::string> phrases;
  std::string mot;
  auto finir = [&] {
    if (!mot.empty() && phrases.size() < kMotsMax) phrases.push_back("\"" + mot + "\"*");
    mot.clear();
  };
  for (std::size_t i = 0; i < texte.size();) {
    const auto c = caractere_a(texte, i);
    const std::size_t longueur = c ? c->longueur : 1;
    if (c && est_lettre_ou_chiffre(c->point)) {
      mot.append(texte.substr(i, longueur));
    } else {
      finir();
    }
    i += longueur;
  }
  finir();
  return phrases;
}

Refus refus_index_lieux_absent() {
  return {"Index des lieux absent : installez la base Kavelo.",
          "Place index missing: install the Kavelo base pack."};
}

Resultat<std::vector<Lieu>> chercher_lieux(const std::vector<fs::path>& bases,
                                           const std::vector<std::string>& phrases) {
  std::string requete;
  for (const std::string& p : phrases) {
    if (!requete.empty()) requete += ' ';
    requete += p;
  }
  std::vector<Candidat> candidats;
  for (const auto& chemin : bases) {
    auto base = ouvrir_base_lecture_seule(chemin);
    if (!base) return echec(std::move(base.error()));
    auto r = base->base().preparer(
        "SELECT l.nom, l.genre, l.lon, l.lat, l.rang, l.population FROM lieux_fts f JOIN lieux l "
        "ON l.id = f.rowid\nWHERE lieux_fts MATCH ?1 ORDER BY l.rang, l.population DESC NULLS "
        "LAST, length(l.nom) LIMIT 15");
    if (!r) return echec(std::move(r.error()));
    r->lier(1, requete);
    KAVELO_ESSAYER(r->pour_chaque_ligne([&](const Requete& l) -> Resultat<void> {
      Candidat c;
      KAVELO_LIRE(c.lieu.nom, colonnes::texte(l, 0));
      KAVELO_LIRE(c.lieu.genre, colonnes::texte(l, 1));
      KAVELO_LIRE(c.lieu.lon, colonnes::reel(l, 2));
      KAVELO_LIRE(c.lieu.lat, colonnes::reel(l, 3));
      KAVELO_LIRE(c.rang, colonnes::entier(l, 4));
      KAVELO_LIRE(c.population, colonnes::entier_optionnel(l, 5));
      candidats.push_back(std::move(c));
      return {};
    }));
  }
  std::stable_sort(candidats.begin(), candidats.end(), [](const Candidat& a, const Candidat& b) {
    if (a.rang != b.rang) return a.rang < b.rang;
    const std::int64_t pa = a.population.value_or(-1), pb = b.population.value_or(-1);
    if (pa != pb) return pa > pb;
    return nombre_caracteres(a.lieu.nom) < nombre_caracteres(b.lieu.nom);
  });
  std::vector<Lieu> pris;
  for (Candidat& c : candidats) {
    if (pris.size() >= 15) break;
    const bool double_ = std::any_of(pris.begin(), pris.end(), [&](const Lieu& p) {
      return p.nom == c.lieu.nom && std::fabs(p.lon - c.lieu.lon) < 0.0001 &&
             std::fabs(p.lat - c.lieu.lat) < 0.0001;
    });
    if (!double_) pris.push_back(std::move(c.lieu));
  }
  return pris;
}

Resultat<std::vector<Lieu>> lieux_proches(const fs::path& chemin, double lat, double lon) {
  auto base = ouvrir_base_lecture_seule(chemin);
  if (!base) return echec(std::move(base.error()));
  auto r = base->base().preparer(
      "SELECT nom, genre, lon, lat FROM lieux WHERE genre IN ('city', 'town', 'village', "
      "'hamlet')\nAND lat BETWEEN ?1 - 0.1 AND ?1 + 0.1 AND lon BETWEEN ?2 - 0.15 AND ?2 + 0.15");
  if (!r) return echec(std::move(r.error()));
  r->lier(1, lat).lier(2, lon);
  return r->lire_lignes([](const Requete& l) -> Resultat<Lieu> {
    Lieu lieu;
    KAVELO_LIRE(lieu.nom, colonnes::texte(l, 0));
    KAVELO_LIRE(lieu.genre, colonnes::texte(l, 1));
    KAVELO_LIRE(lieu.lon, colonnes::reel(l, 2));
    KAVELO_LIRE(lieu.lat, colonnes::reel(l, 3));
    return lieu;
  });
}

double distance_haversine(double lat1, double lon1, double lat2, double lon2) {
  constexpr double kRad = 0.017453292519943295;
  const double p1 = lat1 * kRad, p2 = lat2 * kRad;
  const double dphi = p2 - p1, dl = (lon2 - lon1) * kRad;
  const double h = std::sin(dphi / 2) * std::sin(dphi / 2) +
                   std::cos(p1) * std::cos(p2) * std::sin(dl / 2) * std::sin(dl / 2);
  return 12742017.6 * std::asin(std::sqrt(std::min(1.0, h)));
}

std::optional<Lieu> lieu_le_plus_proche(double lat, double lon, const std::vector<Lieu>& candidats) {
  if (candidats.empty()) return std::nullopt;
  std::size_t meilleur = 0;
  double d_meilleur = distance_haversine(lat, lon, candidats[0].lat, candidats[0].lon);
  for (std::size_t i = 1; i < candidats.size(); ++i) {
    const double d = distance_haversine(lat, lon, candidats[i].lat, candidats[i].lon);
    if (d < d_meilleur) {
      d_meilleur = d;
      meilleur = i;
    }
  }
  return candidats[meilleur];
}

}  // namespace kavelo::moteur
