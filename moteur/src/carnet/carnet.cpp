#include "carnet/carnet.hpp"
#include "texte_borne.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_set>
#include <utility>

#include "base/derniere_lecture.hpp"
#include "base/etat_foyer.hpp"
#include "casse_unicode.hpp"
#include "ecrivain_json.hpp"
#include "json_comme_dump.hpp"
#include "lecture_record.hpp"
#include "nombres.hpp"
#include "preparation/catalogue_preparation.hpp"
#include "repli.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace {

struct Categorie {
  std::string_view cle;
  std::string_view francais;
  std::string_view anglais;
};

constexpr Categorie kCategories[] = {
    {"evenement", "Évènement", "Incident"},
    {"decision", "Décision", "Decision"},
    {"sante", "Santé", "Health"},
    {"ressources", "Ressources", "Resources"},
    {"radio", "Radio", "Radio"},
    {"meteo", "Météo", "Weather"},
};

bool categorie_connue(std::string_view cle) {
  return std::ranges::any_of(kCategories, [&](const Categorie& c) { return c.cle == cle; });
}

Refus refus_entree_introuvable(std::int64_t id) {
  return {"Entrée du carnet introuvable : " + std::to_string(id),
          "Logbook entry not found: " + std::to_string(id)};
}

// The stored time: now when none is given, otherwise what SQLite reads of it.
Resultat<std::string> normaliser_heure(Base& base, const std::optional<std::string>& le) {
  const std::string_view texte = le ? rogner_blancs(*le) : std::string_view{};
  if (texte.empty()) {
    auto maintenant = base.texte("SELECT datetime('now')");
    if (!maintenant) return echec(std::move(maintenant.error()));
    return maintenant->value_or("");
  }
  auto requete = base.preparer("SELECT datetime(?1)");
  if (!requete) return echec(std::move(requete.error()));
  requete->lier(1, texte);
  auto ligne = requete->pas();
  if (!ligne) return echec(std::move(ligne.error()));
  if (!*ligne || requete->est_nulle(0)) {
    return echec(
        Refus{"Heure invalide : " + std::string(texte), "Invalid time: " + std::string(texte)});
  }
  return requete->texte(0);
}

// Every word of the search is in the folded text or author; `tampon` is
// reused from row to row.
bool contient_mots(std::string_view texte, std::string_view auteur,
                   const std::vector<std::string_view>& mots, std::string& tampon) {
  if (mots.empty()) return true;
  tampon.clear();
  replier_dans(texte, tampon);
  tampon += ' ';
  replier_dans(auteur, tampon);
  return std::ranges::all_of(
      mots, [&](std::string_view mot) { return tampon.find(mot) != std::string::npos; });
}

}  // namespace

void from_json(const Json& json, EvenementCarnet& e) {
  LecteurRecord l(json, "EvenementCarnet", 3);
  e.scenario = l.requis<std::string>("scenario");
  e.titre = l.requis<std::string>("titre");
  e.debut = l.requis<std::string>("debut");
}

void from_json(const Json& json, EntreeCarnet& e) {
  LecteurRecord l(json, "EntreeCarnet", 8, 4);
  e.id = l.optionnel<std::int64_t>("id");
  e.le = l.optionnel<std::string>("le");
  e.categorie = l.requis<std::string>("categorie");
  e.texte = l.requis<std::string>("texte");
  e.lat = l.optionnel<double>("lat");
  e.lon = l.optionnel<double>("lon");
  e.auteur = l.par_defaut<std::string>("auteur", "");
  e.evenement = l.optionnel<EvenementCarnet>("evenement");
}

void from_json(const Json& json, FiltreCarnet& f) {
  LecteurRecord l(json, "FiltreCarnet", 3, 0);
  f.categorie = l.optionnel<std::string>("categorie");
  f.recherche = l.par_defaut<std::string>("recherche", "");
  f.evenement = l.optionnel<std::string>("evenement");
}

void to_json(Json& json, const EvenementCarnet& e) {
  json = Json::object();
  json["scenario"] = e.scenario;
  json["titre"] = e.titre;
  json["debut"] = e.debut;
}

void to_json(Json& json, const EntreeCarnet& e) {
  json = Json::object();
  json["id"] = json_optionnel(e.id);
  json["le"] = json_optionnel(e.le);
  json["categorie"] = e.categorie;
  json["texte"] = e.texte;
  json["lat"] = json_reel(e.lat);
  json["lon"] = json_reel(e.lon);
  json["auteur"] = e.auteur;
  json["evenement"] = json_optionnel(e.evenement);
}

std::string ecrire_entrees_carnet_json(std::span<const EntreeCarnet> entrees) {
  EcrivainJson json;
  // Entries are mostly their text: reserved once for the whole list.
  std::size_t octets = 2;
  for (const EntreeCarnet& e : entrees) octets += 160 + e.texte.size() + e.auteur.size();
  json.reserver(octets);
  const auto texte = [&](std::string_view cle, std::string_view v) {
    json.cle(cle);
    ecrire_texte_comme_dump(json, v);
  };
  const auto reel = [&](std::string_view cle, const std::optional<double>& v) {
    json.cle(cle);
    v ? ecrire_reel_comme_dump(json, *v) : json.nul();
  };
  json.debut_liste();
  for (const EntreeCarnet& e : entrees) {
    json.debut_objet();
    json.cle("id");
    json.entier(e.id);
    if (e.le) {
      texte("le", *e.le);
    } else {
      json.cle("le");
      json.nul();
    }
    texte("categorie", e.categorie);
    texte("texte", e.texte);
    reel("lat", e.lat);
    reel("lon", e.lon);
    texte("auteur", e.auteur);
    json.cle("evenement");
    if (e.evenement) {
      json.debut_objet();
      texte("scenario", e.evenement->scenario);
      texte("titre", e.evenement->titre);
      texte("debut", e.evenement->debut);
      json.fin_objet();
    } else {
      json.nul();
    }
    json.fin_objet();
  }
  json.fin_liste();
  return json.prendre();
}

std::string_view libelle_categorie_carnet(std::string_view cle, bool anglais) {
  for (const Categorie& c : kCategories) {
    if (c.cle == cle) return anglais ? c.anglais : c.francais;
  }
  return cle;
}

Resultat<std::int64_t> enregistrer_entree_carnet(Base& base, const EntreeCarnet& saisie) {
  EntreeCarnet e = saisie;
  KAVELO_ESSAYER(borner_texte(e.texte, kTexteJournal, "Texte", "Text"));
  KAVELO_ESSAYER(borner_texte(e.auteur, kTexteLigne, "Auteur", "Author"));

  if (!categorie_connue(e.categorie)) {
    return echec(Refus{"Catégorie inconnue : " + e.categorie, "Unknown category: " + e.categorie});
  }
  const std::string_view texte = rogner_blancs(e.texte);
  if (texte.empty()) return echec(Refus{"L'entrée est vide.", "The entry is empty."});
  if (e.lat.has_value() != e.lon.has_value()) {
    return echec(
        Refus{"Indiquez la latitude et la longitude.", "Enter both latitude and longitude."});
  }
  if (e.lat && !(std::abs(*e.lat) <= 90 && std::abs(*e.lon) <= 180)) {
    const std::string position = texte_reel(*e.lat) + ", " + texte_reel(*e.lon);
    return echec(
        Refus{"Position hors des limites : " + position, "Position out of range: " + position});
  }
  std::string le;
  KAVELO_LIRE(le, normaliser_heure(base, e.le));
  const std::string_view auteur = rogner_blancs(e.auteur);

  if (e.id) {
    auto requete = base.preparer(
        "UPDATE carnet_de_bord SET le = ?1, categorie = ?2, texte = ?3, lat = ?4, lon = ?5, "
        "auteur = ?6 WHERE id = ?7");
    if (!requete) return echec(std::move(requete.error()));
    requete->lier(1, le).lier(2, e.categorie).lier(3, texte).lier(4, e.lat).lier(5, e.lon);
    requete->lier(6, auteur).lier(7, *e.id);
    KAVELO_ESSAYER(requete->executer());
    // Saving a deleted entry must not pass for a success the page trusts.
    if (base.lignes_changees() == 0) return echec(refus_entree_introuvable(*e.id));
    return *e.id;
  }

  std::optional<std::string> scenario;
  std::optional<std::string> debut;
  {
    auto operation = base.preparer("SELECT scenario, debut FROM operation WHERE id = 1");
    if (!operation) return echec(std::move(operation.error()));
    auto ligne = operation->pas();
    if (!ligne) return echec(std::move(ligne.error()));
    if (*ligne) {
      scenario = operation->texte(0);
      debut = operation->texte(1);
    }
  }
  auto requete = base.preparer(
      "INSERT INTO carnet_de_bord (le, categorie, texte, lat, lon, auteur, evenement_scenario, "
      "evenement_debut)\nVALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
  if (!requete) return echec(std::move(requete.error()));
  requete->lier(1, le).lier(2, e.categorie).lier(3, texte).lier(4, e.lat).lier(5, e.lon);
  requete->lier(6, auteur).lier(7, scenario).lier(8, debut);
  KAVELO_ESSAYER(requete->executer());
  return base.dernier_id();
}

Resultat<void> supprimer_entree_carnet(Base& base, std::int64_t id) {
  auto requete = base.preparer("DELETE FROM carnet_de_bord WHERE id = ?1");
  if (!requete) return echec(std::move(requete.error()));
  return requete->lier(1, id).executer();
}

Resultat<std::vector<EntreeCarnet>> lister_entrees_carnet(Base& base, const FiltreCarnet& filtre) {
  const CataloguePreparation* catalogue = nullptr;
  KAVELO_LIRE(catalogue, catalogue_preparation_du_foyer(base));
  const std::string_view sans_titre =
      catalogue->territoire == Territoire::France ? "Évènement" : "Event";

  const std::string recherche = replier(filtre.recherche);
  const std::vector<std::string_view> mots = couper_blancs(recherche);

  // Category and event are left to SQL so that only the rows they keep are
  // read and folded; the whole filter is still applied to each row.
  std::string sql =
      "SELECT id, le, categorie, texte, lat, lon, auteur, evenement_scenario, evenement_debut "
      "FROM carnet_de_bord WHERE (?1 IS NULL OR categorie = ?1)";
  if (filtre.evenement) {
    sql += filtre.evenement->empty()
               ? " AND (evenement_scenario IS NULL OR evenement_debut IS NULL)"
               : " AND evenement_scenario IS NOT NULL AND evenement_debut = ?2";
  }
  sql += " ORDER BY le DESC, id DESC";
  auto requete = base.preparer(sql);
  if (!requete) return echec(std::move(requete.error()));
  if (filtre.categorie) {
    requete->lier(1, std::string_view(*filtre.categorie));
  } else {
    requete->lier(1, nullptr);
  }
  if (filtre.evenement && !filtre.evenement->empty()) {
    requete->lier(2, std::string_view(*filtre.evenement));
  }
  std::vector<EntreeCarnet> entrees;
  std::string tampon;
  KAVELO_ESSAYER(requete->pour_chaque_ligne([&](const Requete& r) -> Resultat<void> {
    std::string texte = r.texte(3);
    std::string auteur = r.texte(6);
    if (!contient_mots(texte, auteur, mots, tampon)) return {};
    EntreeCarnet e;
    e.id = r.entier(0);
    e.le = r.texte(1);
    e.categorie = r.texte(2);
    e.texte = std::move(texte);
    if (!r.est_nulle(4)) e.lat = r.reel(4);
    if (!r.est_nulle(5)) e.lon = r.reel(5);
    e.auteur = std::move(auteur);
    if (!r.est_nulle(7) && !r.est_nulle(8)) {
      EvenementCarnet ev;
      ev.scenario = r.texte(7);
      ev.titre = std::string(libelle_scenario(catalogue->territoire, ev.scenario, sans_titre));
      ev.debut = r.texte(8);
      e.evenement = std::move(ev);
    }
    entrees.push_back(std::move(e));
    return {};
  }));
  return entrees;
}

namespace {

struct CleEntreesCarnet {
  std::uint64_t epoque = 0;
  std::optional<std::string> categorie;
  std::string recherche;
  std::optional<std::string> evenement;
  bool operator==(const CleEntreesCarnet&) const = default;
};

DerniereLecture<CleEntreesCarnet, std::string>& entrees_carnet_gardees() {
  static DerniereLecture<CleEntreesCarnet, std::string> garde;
  return garde;
}

}  // namespace

Resultat<std::shared_ptr<const std::string>> ecrire_entrees_carnet(Base& base,
                                                                   const FiltreCarnet& filtre) {
  std::optional<CleEntreesCarnet> cle;
  if (const auto epoque = EtatFoyer::epoque_lue(base))
    cle = CleEntreesCarnet{*epoque, filtre.categorie, filtre.recherche, filtre.evenement};
  return reprendre_ou_lire(
      entrees_carnet_gardees(), cle,
      [&]() -> Resultat<std::string> {
        std::vector<EntreeCarnet> entrees;
        KAVELO_LIRE(entrees, lister_entrees_carnet(base, filtre));
        return ecrire_entrees_carnet_json(entrees);
      },
      [] { return true; });
}

void trier_evenements_carnet(std::vector<EvenementCarnet>& evenements) {
  std::ranges::stable_sort(evenements, [](const EvenementCarnet& a, const EvenementCarnet& b) {
    return a.debut > b.debut;
  });
}

Resultat<std::vector<EvenementCarnet>> lister_evenements_carnet(Base& base) {
  const CataloguePreparation* catalogue = nullptr;
  KAVELO_LIRE(catalogue, catalogue_preparation_du_foyer(base));
  const std::string_view sans_titre =
      catalogue->territoire == Territoire::France ? "Évènement" : "Event";
  // Newest entry first: the first row of an event gives its title.
  auto requete = base.preparer(
      "SELECT evenement_scenario, evenement_debut FROM carnet_de_bord "
      "WHERE evenement_scenario IS NOT NULL AND evenement_debut IS NOT NULL "
      "ORDER BY le DESC, id DESC");
  if (!requete) return echec(std::move(requete.error()));
  std::vector<EvenementCarnet> evenements;
  std::unordered_set<std::string> vus;
  KAVELO_ESSAYER(requete->pour_chaque_ligne([&](const Requete& r) -> Resultat<void> {
    std::string debut = r.texte(1);
    if (!vus.insert(debut).second) return {};
    EvenementCarnet ev;
    ev.scenario = r.texte(0);
    ev.titre = std::string(libelle_scenario(catalogue->territoire, ev.scenario, sans_titre));
    ev.debut = std::move(debut);
    evenements.push_back(std::move(ev));
    return {};
  }));
  trier_evenements_carnet(evenements);
  return evenements;
}

}  // namespace kavelo::moteur
