#include "codes_postaux_uk/codes_postaux_uk.hpp"

#include "dossier_borne.hpp"

#include <cmath>
#include <system_error>
#include <unordered_set>

#include "adresses/adresses.hpp"
#include "base/colonnes.hpp"
#include "cartes/recherche_lieux.hpp"
#include "cartes/zones.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace fs = std::filesystem;

namespace {

bool est_chiffre_code(char c) { return c >= '0' && c <= '9'; }
bool lettre(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }


}  // namespace

Json ecrire_json_conseil_uk(const std::optional<ConseilUk>& c) {
  if (!c) return nullptr;
  Json j = Json::object();
  j["code"] = c->code;
  j["nom"] = c->nom;
  j["nom_cy"] = c->nom_cy;
  j["nation"] = c->nation;
  return j;
}

Resultat<std::optional<BaseLecture>> ouvrir_base_codes_postaux_uk(const fs::path& donnees) {
  const fs::path chemin = donnees / "carte" / "codes-postaux-uk.sqlite";
  // Never through a link out of the map folder.
  if (!fichier_dans_dossier(donnees / "carte", chemin)) return std::optional<BaseLecture>{};
  auto base = BaseLecture::ouvrir(chemin);
  if (!base) return echec(std::move(base.error()));
  auto compte = base->base().entier("SELECT count(*) FROM conseils");
  if (!compte) return echec(std::move(compte.error()));
  return std::optional<BaseLecture>(std::move(*base));
}

std::optional<std::string> normaliser_code_postal_uk(std::string_view texte) {
  std::string c;
  for (const std::string_view morceau : couper_blancs(texte)) {
    for (char x : morceau) c += (x >= 'a' && x <= 'z') ? static_cast<char>(x - 'a' + 'A') : x;
  }
  if (c.size() < 5 || c.size() > 7) return std::nullopt;
  for (char x : c)
    if (!est_chiffre_code(x) && !lettre(x)) return std::nullopt;
  const std::string interieur = c.substr(c.size() - 3);
  if (!est_chiffre_code(interieur[0]) || !lettre(interieur[1]) || !lettre(interieur[2])) return std::nullopt;
  const std::string exterieur = c.substr(0, c.size() - 3);
  std::size_t premier = 0;
  while (premier < exterieur.size() && !est_chiffre_code(exterieur[premier])) ++premier;
  if ((premier != 1 && premier != 2) || premier >= exterieur.size()) return std::nullopt;
  if (exterieur.size() - premier - 1 > 1) return std::nullopt;
  return exterieur + " " + interieur;
}

Resultat<std::vector<CodePostalUk>> chercher_codes_postaux_uk(BaseLecture& base, std::string_view texte) {
  const std::string_view rogne = rogner_blancs(texte);
  std::string garde, compact;
  bool espace = false;
  for (char x : rogne) {
    const char m = (x >= 'a' && x <= 'z') ? static_cast<char>(x - 'a' + 'A') : x;
    const bool blanc = m == ' ' || m == '\t' || m == '\n' || m == '\r' || m == '\f' || m == '\v';
    if (!est_chiffre_code(m) && !lettre(m) && !blanc) continue;
    garde += m;
    if (blanc) {
      espace = true;
    } else {
      compact += m;
    }
  }
  if (compact.size() < 2 || compact.size() > 7 || !lettre(compact[0])) return std::vector<CodePostalUk>{};
  std::string prefixe;
  if (auto n = normaliser_code_postal_uk(compact)) {
    prefixe = *n;
  } else if (espace) {
    for (const std::string_view mot : couper_blancs(garde)) {
      if (!prefixe.empty()) prefixe += ' ';
      prefixe += mot;
    }
  } else {
    prefixe = compact;
  }
  std::string borne = prefixe;
  ajouter_caractere(0x10FFFF, borne);
  Requete* r = nullptr;
  KAVELO_LIRE(r, base.preparer_en_cache(
                     "SELECT code, lon, lat, conseil FROM codes_postaux WHERE code >= ?1 AND code < ?2 "
                     "ORDER BY code LIMIT 10"));
  r->lier(1, prefixe).lier(2, borne);
  struct Ligne {
    std::string code, conseil;
    std::int64_t lon, lat;
  };
  std::vector<Ligne> lignes;
  KAVELO_ESSAYER(r->pour_chaque_ligne([&](const Requete& l) -> Resultat<void> {
    Ligne x;
    KAVELO_LIRE(x.code, colonnes::texte(l, 0));
    KAVELO_LIRE(x.lon, colonnes::entier(l, 1));
    KAVELO_LIRE(x.lat, colonnes::entier(l, 2));
    KAVELO_LIRE(x.conseil, colonnes::texte(l, 3));
    lignes.push_back(std::move(x));
    return {};
  }));
  std::vector<CodePostalUk> codes;
  for (Ligne& l : lignes) {
    CodePostalUk c;
    c.code = std::move(l.code);
    c.lon = static_cast<double>(l.lon) / 1e6;
    c.lat = static_cast<double>(l.lat) / 1e6;
    KAVELO_LIRE(c.conseil, conseil_par_code(base, l.conseil));
    codes.push_back(std::move(c));
  }
  return codes;
}

Resultat<std::optional<ConseilUk>> conseil_par_code(BaseLecture& base, std::string_view code) {
  Requete* r = nullptr;
  KAVELO_LIRE(r, base.preparer_en_cache("SELECT code, nom, nom_cy, nation FROM conseils WHERE code = ?1"));
  r->lier(1, code);
  auto ligne = r->pas();
  if (!ligne) return echec(std::move(ligne.error()));
  if (!*ligne) return std::optional<ConseilUk>{};
  ConseilUk c;
  KAVELO_LIRE(c.code, colonnes::texte(*r, 0));
  KAVELO_LIRE(c.nom, colonnes::texte(*r, 1));
  KAVELO_LIRE(c.nom_cy, colonnes::texte(*r, 2));
  KAVELO_LIRE(c.nation, colonnes::texte(*r, 3));
  return std::optional<ConseilUk>(std::move(c));
}

Resultat<std::optional<ConseilUk>> trouver_conseil_au_point(BaseLecture& base, double lon, double lat) {
  Requete* r = nullptr;
  KAVELO_LIRE(r, base.preparer_en_cache(
                     "SELECT c.conseil, c.anneaux FROM conseils_emprises e JOIN conseils_contours c ON "
                     "c.id = e.id\n             WHERE e.ouest <= ?1 AND e.est >= ?1 AND e.sud <= ?2 "
                     "AND e.nord >= ?2 ORDER BY c.id"));
  r->lier(1, lon).lier(2, lat);
  std::vector<std::pair<std::string, std::string>> contours;
  KAVELO_ESSAYER(r->pour_chaque_ligne([&](const Requete& l) -> Resultat<void> {
    std::string conseil, anneaux;
    KAVELO_LIRE(conseil, colonnes::texte(l, 0));
    KAVELO_LIRE(anneaux, colonnes::texte(l, 1));
    contours.emplace_back(std::move(conseil), std::move(anneaux));
    return {};
  }));
  for (const auto& [conseil, anneaux] : contours) {
    if (point_dans_anneaux(decoder_anneaux(anneaux), lon, lat)) return conseil_par_code(base, conseil);
  }
  return std::optional<ConseilUk>{};
}

Resultat<std::optional<CodePostalUk>> code_postal_le_plus_proche(BaseLecture& base, double lat,
                                                                 double lon) {
  const Cellule cellule = numero_cellule(lat, lon);
  std::unordered_set<std::string> vus;
  std::optional<CodePostalUk> meilleur;
  std::string conseil_meilleur;
  for (std::int64_t z = 1; z <= 8; z *= 2) {
    for (std::int64_t ligne = cellule.ligne - z; ligne <= cellule.ligne + z; ++ligne) {
      Requete* r = nullptr;
      KAVELO_LIRE(r, base.preparer_en_cache("SELECT code FROM cellules WHERE cellule BETWEEN ?1 AND ?2"));
      r->lier(1, ligne * 100000 + cellule.colonne - z).lier(2, ligne * 100000 + cellule.colonne + z);
      std::vector<std::string> codes;
      KAVELO_ESSAYER(r->pour_chaque_ligne([&](const Requete& l) -> Resultat<void> {
        std::string code;
        KAVELO_LIRE(code, colonnes::texte(l, 0));
        codes.push_back(std::move(code));
        return {};
      }));
      for (std::string& code : codes) {
        if (!vus.insert(code).second) continue;
        Requete* p = nullptr;
        KAVELO_LIRE(p, base.preparer_en_cache("SELECT lon, lat, conseil FROM codes_postaux WHERE code = ?1"));
        p->lier(1, code);
        auto ligne_code = p->pas();
        if (!ligne_code) return echec(std::move(ligne_code.error()));
        if (!*ligne_code) continue;
        std::int64_t clon = 0, clat = 0;
        std::string conseil;
        KAVELO_LIRE(clon, colonnes::entier(*p, 0));
        KAVELO_LIRE(clat, colonnes::entier(*p, 1));
        KAVELO_LIRE(conseil, colonnes::texte(*p, 2));
        const double la = static_cast<double>(clat) / 1e6, lo = static_cast<double>(clon) / 1e6;
        const double d = distance_haversine(lat, lon, la, lo);
        if (!meilleur || d < meilleur->distance_m) {
          meilleur = CodePostalUk{code, lo, la, std::nullopt, d};
          conseil_meilleur = std::move(conseil);
        }
      }
    }
    if (meilleur && meilleur->distance_m <= 556.6 * std::cos(lat * 0.017453292519943295) *
                                                 static_cast<double>(z))
      break;
  }
  if (!meilleur) return std::optional<CodePostalUk>{};
  KAVELO_LIRE(meilleur->conseil, conseil_par_code(base, conseil_meilleur));
  return meilleur;
}

Resultat<std::optional<CodePostalUk>> code_postal_exact(BaseLecture& base, std::string_view texte) {
  const auto code = normaliser_code_postal_uk(texte);
  if (!code) return std::optional<CodePostalUk>{};
  Requete* r = nullptr;
  KAVELO_LIRE(r, base.preparer_en_cache("SELECT lon, lat, conseil FROM codes_postaux WHERE code = ?1"));
  r->lier(1, *code);
  auto ligne = r->pas();
  if (!ligne) return echec(std::move(ligne.error()));
  if (!*ligne) return std::optional<CodePostalUk>{};
  CodePostalUk c;
  c.code = *code;
  std::int64_t lon = 0, lat = 0;
  std::string conseil;
  KAVELO_LIRE(lon, colonnes::entier(*r, 0));
  KAVELO_LIRE(lat, colonnes::entier(*r, 1));
  KAVELO_LIRE(conseil, colonnes::texte(*r, 2));
  c.lon = static_cast<double>(lon) / 1e6;
  c.lat = static_cast<double>(lat) / 1e6;
  KAVELO_LIRE(c.conseil, conseil_par_code(base, conseil));
  return std::optional<CodePostalUk>(std::move(c));
}

}  // namespace kavelo::moteur
