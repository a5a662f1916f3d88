#include "cartes/sites_risque.hpp"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "base/base_lecture.hpp"
#include "cartes/bases_carte.hpp"
#include "json.hpp"

namespace kavelo::moteur {

namespace fs = std::filesystem;

namespace {

// A position that a map can hold; anything else is skipped like a site
// without coordinates.
bool position_valide(double lon, double lat) {
  return std::isfinite(lon) && std::isfinite(lat) && std::abs(lon) <= 180 && std::abs(lat) <= 90;
}

std::optional<Json> lire_objet_json(std::string_view texte) {
  auto json = lire_json(texte);
  if (!json) return std::nullopt;
  return std::move(*json);
}

const Json& membre(const Json& objet, std::string_view cle) {
  static const Json vide;
  if (!objet.is_object()) return vide;
  const auto it = objet.find(cle);
  return it == objet.end() ? vide : *it;
}

std::string texte_ou_vide(const Json& valeur) {
  return valeur.is_string() ? valeur.get<std::string>() : std::string();
}

// Only a finite radius above zero counts: "inf" or an overflowing text would
// otherwise put every place inside the zone.
std::optional<double> rayon_de(const Json& rayon_ppi) {
  std::optional<double> metres;
  if (rayon_ppi.is_string()) {
    const auto& t = rayon_ppi.get_ref<const std::string&>();
    double v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (r.ec == std::errc() && r.ptr == t.data() + t.size()) metres = v;
  } else if (rayon_ppi.is_number()) {
    metres = rayon_ppi.get<double>();
  }
  if (!metres || !std::isfinite(*metres) || !(*metres > 0)) return std::nullopt;
  return *metres / 1000;
}

std::optional<std::string> lire_fichier_sites_risque(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  if (!f) return std::nullopt;
  std::ostringstream contenu;
  contenu << f.rdbuf();
  if (f.bad()) return std::nullopt;
  return std::move(contenu).str();
}

// A number column (integer or real); none for any other type.
std::optional<double> colonne_nombre(const Requete& r, int colonne) {
  switch (r.genre(colonne)) {
    case GenreSql::Entier:
      return static_cast<double>(r.entier(colonne));
    case GenreSql::Reel:
      return r.reel(colonne);
    default:
      return std::nullopt;
  }
}

// The `risques` rows of one database, or none when it fails anywhere.
std::optional<std::vector<SiteRisque>> lire_base_risques(const fs::path& chemin, bool avec_rayon) {
  auto base = ouvrir_base_lecture_seule(chemin);
  if (!base) return std::nullopt;
  auto requete =
      base->base().preparer(avec_rayon ? "SELECT nom, genre, lon, lat, rayon_km FROM risques"
                                       : "SELECT nom, genre, lon, lat FROM risques");
  if (!requete) return std::nullopt;
  std::vector<SiteRisque> sites;
  auto lu = requete->pour_chaque_ligne([&](const Requete& r) -> Resultat<void> {
    if (r.genre(0) != GenreSql::Texte || r.genre(1) != GenreSql::Texte) {
      return echec(Erreur("risques : nom ou genre n'est pas un texte"));
    }
    const auto lon = colonne_nombre(r, 2);
    const auto lat = colonne_nombre(r, 3);
    if (!lon || !lat) return echec(Erreur("risques : position qui n'est pas un nombre"));
    SiteRisque site;
    site.nom = r.texte(0);
    site.genre = r.texte(1);
    site.lon = *lon;
    site.lat = *lat;
    if (avec_rayon) {
      if (site.genre == "industriel") site.genre = "seveso";
      if (r.genre(4) != GenreSql::Nul) {
        const auto rayon = colonne_nombre(r, 4);
        if (!rayon) return echec(Erreur("risques : rayon qui n'est pas un nombre"));
        if (std::isfinite(*rayon)) site.rayon_km = *rayon;
      }
    }
    if (position_valide(site.lon, site.lat)) sites.push_back(std::move(site));
    return {};
  });
  if (!lu) return std::nullopt;
  return sites;
}

// The merged list with an index by name, so that each site added is compared
// only with the sites of its own name.
class Fusion {
 public:
  explicit Fusion(std::vector<SiteRisque> depart) : sites_(std::move(depart)) {
    for (std::size_t i = 0; i < sites_.size(); ++i) par_nom_[sites_[i].nom].push_back(i);
  }

  void ajouter(SiteRisque site) {
    auto& memes = par_nom_[site.nom];
    for (const std::size_t i : memes) {
      if (std::abs(sites_[i].lon - site.lon) < 0.0001 &&
          std::abs(sites_[i].lat - site.lat) < 0.0001) {
        return;
      }
    }
    memes.push_back(sites_.size());
    sites_.push_back(std::move(site));
  }

  std::vector<SiteRisque> prendre() { return std::move(sites_); }

 private:
  std::vector<SiteRisque> sites_;
  std::unordered_map<std::string, std::vector<std::size_t>> par_nom_;
};

}  // namespace

std::optional<std::vector<SiteRisque>> lire_installations_nucleaires(std::string_view texte) {
  const auto json = lire_objet_json(texte);
  if (!json) return std::nullopt;
  const Json& features = membre(*json, "features");
  if (!features.is_array()) return std::nullopt;
  std::vector<SiteRisque> sites;
  for (const Json& f : features) {
    const Json& proprietes = membre(f, "properties");
    const Json& coordonnees = membre(membre(f, "geometry"), "coordinates");
    if (!coordonnees.is_array() || coordonnees.size() < 2 || !coordonnees[0].is_number() ||
        !coordonnees[1].is_number()) {
      continue;
    }
    SiteRisque site;
    site.lon = coordonnees[0].get<double>();
    site.lat = coordonnees[1].get<double>();
    if (!position_valide(site.lon, site.lat)) continue;
    site.rayon_km = rayon_de(membre(proprietes, "rayon_ppi"));
    site.nom = texte_ou_vide(membre(proprietes, "site"));
    if (site.nom.empty()) site.nom = texte_ou_vide(membre(proprietes, "nom_inst"));
    site.genre = "nucleaire";
    const Json& iode = membre(proprietes, "risque_iode");
    site.iode = iode.is_string() && iode.get_ref<const std::string&>() == "t";
    sites.push_back(std::move(site));
  }
  return sites;
}

std::optional<std::vector<SiteRisque>> lire_sites_seveso(std::string_view texte) {
  const auto json = lire_objet_json(texte);
  if (!json) return std::nullopt;
  std::vector<SiteRisque> sites;
  const Json& resultats = membre(*json, "results");
  if (!resultats.is_array()) return sites;
  for (const Json& r : resultats) {
    const Json& lon = membre(r, "longitude");
    const Json& lat = membre(r, "latitude");
    if (!lon.is_number() || !lat.is_number()) continue;
    SiteRisque site;
    site.lon = lon.get<double>();
    site.lat = lat.get<double>();
    if (!position_valide(site.lon, site.lat)) continue;
    site.nom = texte_ou_vide(membre(r, "nom_ets"));
    const std::string commune = texte_ou_vide(membre(r, "commune"));
    if (!commune.empty()) site.nom += " (" + commune + ")";
    site.genre = "seveso";
    sites.push_back(std::move(site));
  }
  return sites;
}

std::optional<std::vector<SiteRisque>> lire_sites_a_risque(const fs::path& donnees) {
  const fs::path risques = donnees / "carte" / "sources" / "risques";
  std::optional<std::vector<SiteRisque>> partie_json;
  if (const auto texte = lire_fichier_sites_risque(risques / "installations_nucleaires.json")) {
    partie_json = lire_installations_nucleaires(*texte);
  }
  if (partie_json) {
    if (const auto texte = lire_fichier_sites_risque(risques / "seveso.json")) {
      if (auto seveso = lire_sites_seveso(*texte)) {
        for (auto& s : *seveso) partie_json->push_back(std::move(s));
      }
    }
  }

  auto lieux = lister_bases_lieux(donnees);
  // The main place database repeats the JSON sources.
  if (partie_json)
    std::erase_if(lieux, [](const fs::path& p) { return p.filename() == "lieux.sqlite"; });

  bool lu = partie_json.has_value();
  Fusion fusion(partie_json ? std::move(*partie_json) : std::vector<SiteRisque>{});
  const auto ajouter = [&](std::optional<std::vector<SiteRisque>> sites) {
    if (!sites) return;
    lu = true;
    for (auto& s : *sites) fusion.ajouter(std::move(s));
  };
  const fs::path uk = donnees / "carte" / "risques-uk.sqlite";
  std::error_code ec;
  if (fs::is_regular_file(uk, ec)) ajouter(lire_base_risques(uk, true));
  for (const auto& chemin : lieux) ajouter(lire_base_risques(chemin, false));
  if (!lu) return std::nullopt;
  return fusion.prendre();
}

CoucheSitesRisque::CoucheSitesRisque(Horloge horloge) : horloge_(std::move(horloge)) {}

std::optional<std::vector<SiteRisque>> CoucheSitesRisque::charger(const fs::path& donnees) {
  std::lock_guard verrou(verrou_);
  if (cache_ && cache_->donnees == donnees && horloge_() - cache_->fini < kDureeCache) {
    return cache_->sites;
  }
  auto sites = lire_sites_a_risque(donnees);
  cache_ = Chargement{donnees, horloge_(), sites};
  return sites;
}

void CoucheSitesRisque::oublier() {
  std::lock_guard verrou(verrou_);
  cache_.reset();
}

namespace {

CoucheSitesRisque& couche_sites_processus() {
  static CoucheSitesRisque couche;
  return couche;
}

}  // namespace

std::optional<std::vector<SiteRisque>> charger_sites_a_risque(const fs::path& donnees) {
  return couche_sites_processus().charger(donnees);
}

void oublier_sites_a_risque() { couche_sites_processus().oublier(); }

}  // namespace kavelo::moteur
