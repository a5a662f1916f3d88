#include "adresses/adresses.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "base/colonnes.hpp"
#include "cartes/bases_carte.hpp"
#include "cartes/recherche_lieux.hpp"
#include "casse_unicode.hpp"
#include "codes_postaux_uk/codes_postaux_uk.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSuffixes[] = {"bis", "ter", "quater", "quinquies"};
constexpr std::string_view kMotsVides[] = {"a",  "d",  "l",  "au", "de",  "du", "en",
                                           "et", "la", "le", "aux", "des", "les"};
constexpr std::pair<std::string_view, std::string_view> kAbreviations[] = {
    {"av", "avenue"},    {"ave", "avenue"},    {"bd", "boulevard"}, {"bld", "boulevard"},
    {"bvd", "boulevard"}, {"ch", "chemin"},    {"chem", "chemin"},  {"fbg", "faubourg"},
    {"fg", "faubourg"},  {"imp", "impasse"},   {"pl", "place"},     {"rte", "route"},
    {"sq", "square"},    {"st", "saint"},      {"ste", "sainte"},
};

constexpr std::string_view kRequeteVoie =
    "SELECT v.nom, v.code_postal, c.nom, c.insee, v.lon, v.lat FROM voies v JOIN communes c ON "
    "c.id = v.commune WHERE v.id = ?1";

bool est_suffixe(std::string_view mot) {
  return std::find(std::begin(kSuffixes), std::end(kSuffixes), mot) != std::end(kSuffixes);
}

std::vector<std::string> mots_de(std::string_view texte) {
  std::vector<std::string> mots;
  std::string mot;
  for (std::size_t i = 0; i < texte.size();) {
    const auto c = caractere_a(texte, i);
    const std::size_t longueur = c ? c->longueur : 1;
    if (c && est_lettre_ou_chiffre(c->point)) {
      mot.append(texte.substr(i, longueur));
    } else if (!mot.empty()) {
      mots.push_back(minuscules_unicode(mot));
      mot.clear();
    }
    i += longueur;
  }
  if (!mot.empty()) mots.push_back(minuscules_unicode(mot));
  return mots;
}

struct Voie {
  std::string nom, code_postal, commune, insee;
  double lon = 0, lat = 0;
};

Resultat<Voie> lire_voie(BaseLecture& base, std::int64_t id) {
  Requete* r = nullptr;
  KAVELO_LIRE(r, base.preparer_en_cache(kRequeteVoie));
  r->lier(1, id);
  auto ligne = r->pas();
  if (!ligne) return echec(std::move(ligne.error()));
  if (!*ligne) return echec(Erreur("voie " + std::to_string(id) + " absente de la base des adresses"));
  Voie v;
  KAVELO_LIRE(v.nom, colonnes::texte(*r, 0));
  KAVELO_LIRE(v.code_postal, colonnes::texte(*r, 1));
  KAVELO_LIRE(v.commune, colonnes::texte(*r, 2));
  KAVELO_LIRE(v.insee, colonnes::texte(*r, 3));
  std::int64_t lon = 0, lat = 0;
  KAVELO_LIRE(lon, colonnes::entier(*r, 4));
  KAVELO_LIRE(lat, colonnes::entier(*r, 5));
  v.lon = static_cast<double>(lon) / 1e6;
  v.lat = static_cast<double>(lat) / 1e6;
  return v;
}

Adresse adresse_de_voie(const Voie& v) {
  Adresse a;
  a.ligne = v.nom;
  a.code_postal = v.code_postal;
  a.commune = v.commune;
  a.insee = v.insee;
  a.departement = departement_de_insee(v.insee);
  a.lat = v.lat;
  a.lon = v.lon;
  return a;
}

struct Correspondance {
  std::int64_t voie = 0;
  double rang = 0;
};

Resultat<std::vector<Correspondance>> correspondances(BaseLecture& base, const std::string& requete) {
  Requete* r = nullptr;
  KAVELO_LIRE(r, base.preparer_en_cache("SELECT rowid, rank FROM voies_fts WHERE voies_fts MATCH ?1 LIMIT ?2"));
  r->lier(1, requete).lier(2, std::int64_t{500});
  std::vector<Correspondance> liste;
  KAVELO_ESSAYER(r->pour_chaque_ligne([&](const Requete& l) -> Resultat<void> {
    Correspondance c;
    KAVELO_LIRE(c.voie, colonnes::entier(l, 0));
    KAVELO_LIRE(c.rang, colonnes::reel(l, 1));
    liste.push_back(c);
    return {};
  }));
  std::stable_sort(liste.begin(), liste.end(), [](const Correspondance& a, const Correspondance& b) {
    return std::strong_order(a.rang, b.rang) < 0;
  });
  return liste;
}

bool ascii_alnum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

Json ecrire_json_adresse(const Adresse& a) {
  Json j = Json::object();
  j["ligne"] = a.ligne;
  j["code_postal"] = a.code_postal;
  j["commune"] = a.commune;
  j["insee"] = a.insee;
  j["departement"] = a.departement;
  j["lat"] = json_reel(a.lat);
  j["lon"] = json_reel(a.lon);
  j["distance_m"] = json_reel(a.distance_m);
  return j;
}

std::string libelle_adresse(std::int64_t numero, std::string_view suffixe, std::string_view nom) {
  std::string s = std::to_string(numero) + " ";
  if (!suffixe.empty()) {
    s += suffixe;
    s += ' ';
  }
  s += nom;
  return s;
}

std::string departement_de_insee(std::string_view insee) {
  const std::size_t coupe = insee.starts_with("97") || insee.starts_with("98") ? 3 : 2;
  std::string_view garde = insee;
  // A cut inside a multi-byte character keeps the whole code.
  if (insee.size() > coupe && (static_cast<unsigned char>(insee[coupe]) & 0xC0) != 0x80)
    garde = insee.substr(0, coupe);
  std::string s;
  for (std::size_t i = 0; i < garde.size();) {
    const auto c = caractere_a(garde, i);
    const std::size_t longueur = c ? c->longueur : 1;
    s += majuscule_initiale(garde.substr(i, longueur));
    i += longueur;
  }
  return s;
}

Cellule numero_cellule(double lat, double lon) {
  auto millioniemes = [](double degres) -> std::int64_t {
    const double v = std::round(degres * 1e6);
    if (std::isnan(v)) return 0;
    if (v >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
    if (v <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(v);
  };
  auto plancher = [](std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
  };
  return Cellule{plancher(millioniemes(lat), 5000) + 18000, plancher(millioniemes(lon), 5000) + 36000};
}

Resultat<BaseLecture> ouvrir_base_adresses(const fs::path& chemin) {
  auto base = BaseLecture::ouvrir(chemin);
  if (!base) return echec(std::move(base.error()));
  auto compte = base->base().entier("SELECT count(*) FROM cellules LIMIT 1");
  if (!compte) return echec(std::move(compte.error()));
  return base;
}

Resultat<std::vector<Adresse>> chercher_adresses(BaseLecture& base, std::string_view texte,
                                                 const std::optional<std::string>& code) {
  std::vector<std::string> mots = mots_de(texte);
  if (mots.empty()) return std::vector<Adresse>{};

  // The house number: only the first word, 1 to 4 digits and a suffix.
  std::optional<std::int64_t> numero;
  std::string suffixe;
  {
    const std::string& premier = mots.front();
    std::size_t chiffres = 0;
    while (chiffres < premier.size() && premier[chiffres] >= '0' && premier[chiffres] <= '9') ++chiffres;
    const std::string_view reste = std::string_view(premier).substr(chiffres);
    if (chiffres >= 1 && chiffres <= 4 &&
        (reste.empty() || est_suffixe(reste) || nombre_caracteres(reste) == 1)) {
      numero = std::stoll(premier.substr(0, chiffres));
      suffixe = std::string(reste);
      mots.erase(mots.begin());
      if (reste.empty() && !mots.empty() && est_suffixe(mots.front())) {
        suffixe = mots.front();
        mots.erase(mots.begin());
      }
    }
  }
  if (mots.empty()) return std::vector<Adresse>{};

  struct Garde {
    std::string mot;
    std::size_t position;
  };
  std::vector<Garde> gardes;
  for (std::size_t i = 0; i < mots.size(); ++i) {
    if (std::find(std::begin(kMotsVides), std::end(kMotsVides), mots[i]) == std::end(kMotsVides))
      gardes.push_back({mots[i], i});
  }
  if (gardes.empty()) {
    for (std::size_t i = 0; i < mots.size(); ++i) gardes.push_back({mots[i], i});
  }
  const std::size_t tape = mots.size() - 1;
  auto un_caractere = [](const std::string& m) { return nombre_caracteres(m) == 1; };
  if (gardes.size() == 1) {
    if (un_caractere(gardes[0].mot)) return std::vector<Adresse>{};
  } else if (gardes.back().position == tape && un_caractere(gardes.back().mot)) {
    gardes.pop_back();
    if (gardes.size() == 1 && un_caractere(gardes[0].mot)) return std::vector<Adresse>{};
  }

  std::string requete;
  for (const Garde& g : gardes) {
    if (!requete.empty()) requete += ' ';
    const auto abrege = std::find_if(std::begin(kAbreviations), std::end(kAbreviations),
                                     [&](const auto& a) { return a.first == g.mot; });
    if (abrege != std::end(kAbreviations)) {
      requete += "\"" + std::string(abrege->second) + "\"";
    } else if (g.position == tape) {
      requete += "\"" + g.mot + "\"*";
    } else {
      requete += "\"" + g.mot + "\"";
    }
  }

  std::vector<Correspondance> candidats;
  const bool code_valide = code && !code->empty() &&
                           std::all_of(code->begin(), code->end(), ascii_alnum);
  if (code_valide && (*code)[0] >= '0' && (*code)[0] <= '9') {
    std::string prefixe = *code;
    if (prefixe == "2A" || prefixe == "2a" || prefixe == "2B" || prefixe == "2b") prefixe = "20";
    KAVELO_LIRE(candidats,
                correspondances(base, "(" + requete + ") AND code_postal : \"" + prefixe + "\"*"));
    if (candidats.size() < 10) {
      std::vector<Correspondance> simples;
      KAVELO_LIRE(simples, correspondances(base, requete));
      std::unordered_set<std::int64_t> vus;
      for (const auto& c : candidats) vus.insert(c.voie);
      for (const auto& c : simples) {
        if (vus.insert(c.voie).second) candidats.push_back(c);
      }
    }
  } else {
    KAVELO_LIRE(candidats, correspondances(base, requete));
  }

  auto lettre = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (code && code->size() == 2 && lettre((*code)[0]) && lettre((*code)[1])) {
    std::string etat = *code;
    for (char& c : etat) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    std::vector<Correspondance> premiers, autres;
    for (const auto& c : candidats) {
      Requete* r = nullptr;
      KAVELO_LIRE(r, base.preparer_en_cache(
                         "SELECT c.insee FROM voies v JOIN communes c ON c.id = v.commune WHERE v.id = ?1"));
      r->lier(1, c.voie);
      auto ligne = r->pas();
      if (!ligne) return echec(std::move(ligne.error()));
      bool dans_etat = false;
      if (*ligne) {
        std::string insee;
        KAVELO_LIRE(insee, colonnes::texte(*r, 0));
        dans_etat = departement_de_insee(insee) == etat;
      }
      (dans_etat ? premiers : autres).push_back(c);
    }
    candidats = std::move(premiers);
    candidats.insert(candidats.end(), autres.begin(), autres.end());
  }

  std::vector<Adresse> trouvees, sans_numero;
  for (std::size_t i = 0; i < candidats.size() && i < 10; ++i) {
    Voie v;
    KAVELO_LIRE(v, lire_voie(base, candidats[i].voie));
    Adresse a = adresse_de_voie(v);
    if (numero) {
      Requete* r = nullptr;
      KAVELO_LIRE(r, base.preparer_en_cache(
                         "SELECT suffixe, lon, lat FROM adresses WHERE voie = ?1 AND numero = ?2 "
                         "ORDER BY suffixe <> ?3, suffixe LIMIT 1"));
      r->lier(1, candidats[i].voie).lier(2, *numero).lier(3, suffixe);
      auto ligne = r->pas();
      if (!ligne) return echec(std::move(ligne.error()));
      if (*ligne) {
        std::string s;
        std::int64_t lon = 0, lat = 0;
        KAVELO_LIRE(s, colonnes::texte(*r, 0));
        KAVELO_LIRE(lon, colonnes::entier(*r, 1));
        KAVELO_LIRE(lat, colonnes::entier(*r, 2));
        a.ligne = libelle_adresse(*numero, s, v.nom);
        a.lon = static_cast<double>(lon) / 1e6;
        a.lat = static_cast<double>(lat) / 1e6;
      } else {
        sans_numero.push_back(std::move(a));
        continue;
      }
    }
    trouvees.push_back(std::move(a));
  }
  trouvees.insert(trouvees.end(), std::make_move_iterator(sans_numero.begin()),
                  std::make_move_iterator(sans_numero.end()));
  return trouvees;
}

Resultat<std::optional<Adresse>> adresse_la_plus_proche(BaseLecture& base, double lat, double lon) {
  const Cellule cellule = numero_cellule(lat, lon);
  const double cos_lat = std::cos(lat * 0.017453292519943295);
  std::unordered_set<std::int64_t> vues;
  struct Meilleure {
    std::int64_t voie, numero;
    std::string suffixe;
    double lat, lon, distance;
  };
  std::optional<Meilleure> meilleure;
  for (std::int64_t r = 1;; r *= 2) {
    for (std::int64_t ligne = cellule.ligne - r; ligne <= cellule.ligne + r; ++ligne) {
      Requete* cellules = nullptr;
      KAVELO_LIRE(cellules, base.preparer_en_cache("SELECT voie FROM cellules WHERE cellule BETWEEN ?1 AND ?2"));
      cellules->lier(1, ligne * 100000 + cellule.colonne - r).lier(2, ligne * 100000 + cellule.colonne + r);
      std::vector<std::int64_t> voies;
      KAVELO_ESSAYER(cellules->pour_chaque_ligne([&](const Requete& l) -> Resultat<void> {
        std::int64_t v = 0;
        KAVELO_LIRE(v, colonnes::entier(l, 0));
        voies.push_back(v);
        return {};
      }));
      for (std::int64_t voie : voies) {
        if (!vues.insert(voie).second) continue;
        Requete* adresses = nullptr;
        KAVELO_LIRE(adresses, base.preparer_en_cache("SELECT numero, suffixe, lon, lat FROM adresses WHERE voie = ?1"));
        adresses->lier(1, voie);
        KAVELO_ESSAYER(adresses->pour_chaque_ligne([&](const Requete& l) -> Resultat<void> {
          std::int64_t numero = 0, alon = 0, alat = 0;
          std::string suffixe;
          KAVELO_LIRE(numero, colonnes::entier(l, 0));
          KAVELO_LIRE(suffixe, colonnes::texte(l, 1));
          KAVELO_LIRE(alon, colonnes::entier(l, 2));
          KAVELO_LIRE(alat, colonnes::entier(l, 3));
          const double la = static_cast<double>(alat) / 1e6, lo = static_cast<double>(alon) / 1e6;
          const double d = distance_haversine(lat, lon, la, lo);
          if (!meilleure || d < meilleure->distance) meilleure = Meilleure{voie, numero, suffixe, la, lo, d};
          return {};
        }));
      }
    }
    if (r > 7) break;
    if (meilleure && meilleure->distance <= 556.6 * cos_lat * static_cast<double>(r)) break;
  }
  if (!meilleure) return std::optional<Adresse>{};
  Voie v;
  KAVELO_LIRE(v, lire_voie(base, meilleure->voie));
  Adresse a = adresse_de_voie(v);
  a.ligne = libelle_adresse(meilleure->numero, meilleure->suffixe, v.nom);
  a.lat = meilleure->lat;
  a.lon = meilleure->lon;
  a.distance_m = meilleure->distance;
  return std::optional<Adresse>(std::move(a));
}

Refus refus_adresses_absentes() {
  return {"Base des adresses absente : installez la base Kavelo.",
          "Address database missing: install the Kavelo base pack."};
}

Resultat<std::vector<BaseLecture>> choisir_bases_adresses(const fs::path& donnees, Territoire territoire) {
  std::vector<fs::path> choisies;
  const auto toutes = lister_bases_carte(donnees, "adresses");
  if (territoire == Territoire::France) {
    for (const auto& c : toutes)
      if (c.filename() == "adresses.sqlite") choisies.push_back(c);
  } else if (territoire == Territoire::EtatsUnis) {
    std::vector<fs::path> us;
    for (const auto& c : toutes)
      if (c.filename().native().starts_with("adresses-us-")) us.push_back(c);
    const bool que_essais = std::all_of(us.begin(), us.end(), [](const fs::path& c) {
      return c.filename().native().starts_with("adresses-us-essai-");
    });
    for (const auto& c : us) {
      if (que_essais || !c.filename().native().starts_with("adresses-us-essai-")) choisies.push_back(c);
    }
  }
  std::vector<BaseLecture> bases;
  for (const auto& c : choisies) {
    auto base = ouvrir_base_adresses(c);
    if (base) bases.push_back(std::move(*base));
  }
  if (bases.empty()) return echec(Erreur(refus_adresses_absentes()));
  return bases;
}

namespace {

void region_en_premier(std::vector<Adresse>& adresses, const std::optional<std::string>& region) {
  if (!region) return;
  std::stable_partition(adresses.begin(), adresses.end(),
                        [&](const Adresse& a) { return a.departement == *region; });
}

}  // namespace

Resultat<std::vector<Adresse>> rechercher_adresses_foyer(const fs::path& donnees,
                                                         const TerritoireFoyer& territoire,
                                                         std::string_view texte) {
  const std::optional<std::string>& region = territoire.division;
  if (territoire.territoire == Territoire::RoyaumeUni) {
    std::optional<BaseLecture> base;
    KAVELO_LIRE(base, ouvrir_base_codes_postaux_uk(donnees));
    if (!base) return echec(Erreur(refus_adresses_absentes()));
    std::vector<CodePostalUk> codes;
    KAVELO_LIRE(codes, chercher_codes_postaux_uk(*base, texte));
    std::vector<Adresse> adresses;
    for (const CodePostalUk& c : codes) {
      Adresse a;
      a.code_postal = c.code;
      if (c.conseil) {
        a.commune = c.conseil->nom;
        a.insee = c.conseil->code;
        a.departement = c.conseil->nation;
      }
      a.lat = c.lat;
      a.lon = c.lon;
      adresses.push_back(std::move(a));
    }
    region_en_premier(adresses, region);
    return adresses;
  }
  std::vector<BaseLecture> bases;
  KAVELO_LIRE(bases, choisir_bases_adresses(donnees, territoire.territoire));
  if (bases.size() == 1) return chercher_adresses(bases.front(), texte, region);
  std::vector<Adresse> toutes;
  for (BaseLecture& b : bases) {
    std::vector<Adresse> trouvees;
    KAVELO_LIRE(trouvees, chercher_adresses(b, texte, region));
    toutes.insert(toutes.end(), std::make_move_iterator(trouvees.begin()),
                  std::make_move_iterator(trouvees.end()));
  }
  region_en_premier(toutes, region);
  std::vector<Adresse> prises;
  for (Adresse& a : toutes) {
    if (prises.size() >= 10) break;
    const bool double_ = std::any_of(prises.begin(), prises.end(), [&](const Adresse& p) {
      return p.ligne == a.ligne && p.code_postal == a.code_postal && p.commune == a.commune;
    });
    if (!double_) prises.push_back(std::move(a));
  }
  return prises;
}

}  // namespace kavelo::moteur
