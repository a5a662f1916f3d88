#include "fiche_foyer/sections_lieux.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "fiche_foyer/entete_fiche.hpp"
#include "fiche_foyer/ponctuation_fiche.hpp"
#include "json.hpp"
#include "lieux/taches.hpp"
#include "cartes/elements_carte.hpp"
#include "preparation/catalogue_preparation.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur::fiche_foyer {

namespace {

// The map's categories, French then English; any other is written as stored.
struct LibelleCategorie {
  std::string_view cle, fr, en;
};
constexpr LibelleCategorie kCategoriesCarte[] = {
    {"eau", "point d'eau", "water point"},
    {"abri", "abri", "shelter"},
    {"soins", "soins", "medical care"},
    {"repli", "repli", "fallback"},
    {"danger", "danger", "danger"},
    {"hostile", "présence hostile", "hostile presence"},
    {"barrage", "barrage routier", "roadblock"},
    {"obstacle", "obstacle", "obstacle"},
    {"accident", "accident", "accident"},
    {"incendie", "incendie", "fire"},
    {"carburant", "carburant", "fuel"},
    {"inondation", "inondation", "flood"},
    {"rendez-vous", "rendez-vous", "meeting point"},
};

std::string_view libelle_categorie_carte(bool en, std::string_view categorie) {
  for (const LibelleCategorie& c : kCategoriesCarte) {
    if (c.cle == categorie) return en ? c.en : c.fr;
  }
  return categorie;
}

// The text of a JSON value that is a text not blank once trimmed.
std::optional<std::string> texte_rempli(const Json& objet, std::string_view cle) {
  const auto it = objet.find(cle);
  if (it == objet.end() || !it->is_string()) return std::nullopt;
  const std::string& t = it->get_ref<const std::string&>();
  if (est_blanc(t)) return std::nullopt;
  return t;
}

void parties_infos(bool en, std::string_view infos, std::vector<std::string>& parties) {
  auto valeur = lire_json(infos);
  if (!valeur || !valeur->is_object()) return;
  const Json& o = *valeur;
  const auto partie = [&](std::string_view libelle, std::string_view texte) {
    parties.push_back(std::string(libelle) + std::string(sep_libelle(en)) + std::string(texte));
  };
  if (const auto etat = texte_rempli(o, "etat")) {
    const std::string_view e = rogner_blancs(*etat);
    if (e != "actif") {
      std::string_view t = e;
      if (e == "resolu") t = en ? "resolved" : "résolu";
      if (e == "incertain") t = en ? "uncertain" : "incertain";
      if (e == "partiel") t = en ? "partial" : "partiel";
      partie(en ? "status" : "état", t);
    }
  }
  if (const auto acces = texte_rempli(o, "acces")) {
    const std::string_view a = rogner_blancs(*acces);
    std::string_view t = a;
    if (a == "voiture") t = en ? "by car" : "en voiture";
    if (a == "bloque") t = en ? "blocked" : "bloqué";
    if (a == "pied") t = en ? "on foot" : "à pied";
    if (a == "velo") t = en ? "by bike" : "à vélo";
    partie(en ? "access" : "accès", t);
  }
  if (const auto q = texte_rempli(o, "quantite"))
    partie(en ? "quantity" : "quantité", texte_resserre(*q));
  if (const auto h = texte_rempli(o, "horaires"))
    partie(en ? "hours" : "horaires", texte_resserre(*h));
  if (const auto c = texte_rempli(o, "contact")) partie("contact", texte_resserre(*c));
  if (const auto it = o.find("attributs"); it != o.end() && it->is_array()) {
    std::vector<std::string> textes;
    for (const Json& a : *it) {
      if (a.is_string()) textes.push_back(a.get<std::string>());
    }
    if (!textes.empty()) parties.push_back(joindre_textes(textes, ", "));
  }
}

constexpr double kDegre = 0.017453292519943295;

double distance_km(double lat1, double lon1, double lat2, double lon2) {
  const double dlat = (lat2 - lat1) * kDegre, dlon = (lon2 - lon1) * kDegre;
  const double s1 = std::sin(dlat / 2), s2 = std::sin(dlon / 2);
  return 12742 * std::asin(std::sqrt(s1 * s1 +
                                     std::cos(lat1 * kDegre) * std::cos(lat2 * kDegre) * s2 * s2));
}

struct PointDomicile {
  double lat = 0, lon = 0;
  std::string nom;
};

LigneCarteFiche ligne_carte(bool en, const ElementCarte& e,
                            const std::optional<PointDomicile>& domicile) {
  LigneCarteFiche l;
  const std::string_view genre = e.genre == "zone"    ? (en ? "Area" : "Zone")
                                 : e.genre == "trace" ? (en ? "Track" : "Tracé")
                                                      : "Point";
  l.texte = "- " + std::string(genre) + " « " + e.nom + " »";
  if (!e.categorie.empty())
    l.texte += " (" + std::string(libelle_categorie_carte(en, e.categorie)) + ")";
  if (domicile) {
    if (const auto centre = centre_geometrie(e.geometrie)) {
      const double d =
          distance_km(domicile->lat, domicile->lon, centre->latitude, centre->longitude);
      l.distance_km = d;
      l.texte += (en ? ", " : ", à ") + nombre_lisible(en, d) + (en ? " km from « " : " km de « ") +
                 domicile->nom + " »";
    }
  }
  std::vector<std::string> parties;
  if (!est_blanc(e.notes)) parties.push_back(texte_resserre(e.notes));
  if (e.infos) parties_infos(en, *e.infos, parties);
  if (e.lieu) {
    parties.emplace_back(en ? "marks a map place as out of service"
                            : "signale un lieu de la carte hors service");
  }
  if (e.trajet) parties.emplace_back(en ? "calculated route" : "itinéraire calculé");
  if (!parties.empty())
    l.texte += std::string(sep_libelle(en)) + joindre_textes(parties, sep_parties(en));
  l.texte += ".";
  return l;
}

std::string_view niveau_anglais(std::string_view niveau) {
  if (niveau == "domicile") return "near home";
  if (niveau == "quartier") return "outside the neighbourhood";
  if (niveau == "commune") return "outside the town";
  if (niveau == "base-arriere") return "fallback base outside the exposed area";
  return {};
}

std::string ligne_contact(bool en, const ContactPlan& c) {
  std::string tete = c.nom;
  if (!est_blanc(c.lien)) tete += " (" + std::string(rogner_blancs(c.lien)) + ")";
  if (c.ordre_appel) tete += (en ? ", call no. " : ", appel n° ") + std::to_string(*c.ordre_appel);
  if (c.hors_zone) tete += en ? ", outside the exposed area" : ", hors de la zone exposée";
  std::vector<std::string> details;
  const auto detail = [&](std::string_view libelle, std::string_view valeur) {
    if (!est_blanc(valeur))
      details.push_back(std::string(libelle) + std::string(sep_libelle(en)) +
                        texte_resserre(valeur));
  };
  detail(en ? "phone" : "téléphone", c.telephone);
  detail(en ? "other phone" : "autre téléphone", c.autre_telephone);
  detail(en ? "radio call sign" : "indicatif radio", c.indicatif_radio);
  detail(en ? "address" : "adresse", c.adresse);
  detail(en ? "role" : "rôle", c.role);
  detail("notes", c.notes);
  return "- Contact " + tete + (details.empty() ? std::string() : std::string(sep_libelle(en))) +
         joindre_textes(details, sep_parties(en)) + ".";
}

}  // namespace

void trier_lignes_par_distance(std::vector<LigneCarteFiche>& lignes) {
  const auto cle = [](const LigneCarteFiche& l) {
    return l.distance_km.value_or(std::numeric_limits<double>::infinity());
  };
  std::ranges::stable_sort(lignes, {}, cle);
}

std::string ligne_rendez_vous_fiche(const RendezVousVue& v, bool en) {
  const RendezVous& r = v.rendez_vous;
  std::string niveau = v.libelle_niveau;
  if (en) {
    if (const std::string_view n = niveau_anglais(r.niveau); !n.empty()) niveau = n;
  }
  std::vector<std::string> parties;
  if (!est_blanc(r.adresse)) parties.push_back(texte_resserre(r.adresse));
  if (v.element)
    parties.push_back(std::string(en ? "map point" : "point de la carte") + " « " + v.element->nom +
                      " »");
  if (v.habitation)
    parties.push_back(std::string(en ? "place" : "lieu") + " « " + *v.habitation + " »");
  if (v.accueil)
    parties.push_back(std::string(en ? "hosted by" : "accueil") + std::string(sep_libelle(en)) +
                      *v.accueil);
  if (r.trajet_fait_le) {
    parties.push_back((en ? "route already walked on " : "trajet déjà fait le ") +
                      *r.trajet_fait_le);
  } else {
    parties.emplace_back(en ? "route never walked" : "trajet jamais fait");
  }
  if (!est_blanc(r.notes))
    parties.push_back("notes" + std::string(sep_libelle(en)) + texte_resserre(r.notes));
  return std::string(en ? "- Meeting point (" : "- Rendez-vous (") + niveau + ") « " + r.nom +
         " »" + std::string(sep_libelle(en)) + joindre_textes(parties, sep_parties(en)) + ".";
}

std::string ligne_etablissement_fiche(const EtablissementVue& v, bool en) {
  const Etablissement& e = v.etablissement;
  std::string ligne =
      std::string(en ? "- School or childcare « " : "- Établissement « ") + e.nom + " »";
  if (v.enfant) ligne += " (" + *v.enfant + ")";
  std::vector<std::string> details;
  for (const std::string* t : {&e.adresse, &e.telephone, &e.notes}) {
    if (!est_blanc(*t)) details.push_back(texte_resserre(*t));
  }
  if (!details.empty())
    ligne += std::string(sep_libelle(en)) + joindre_textes(details, sep_parties(en));
  return ligne + ".";
}

Resultat<SectionFiche> section_lieux(Base& base, Territoire territoire, bool anglais,
                                     std::span<const Habitation> lieux,
                                     const Habitation* principal) {
  const bool en = anglais;
  SectionFiche section;
  section.titre = en ? "Household places:" : "Lieux du foyer :";
  const CataloguePreparation* catalogue = nullptr;
  KAVELO_LIRE(catalogue, catalogue_preparation_du_foyer(base));

  for (const Habitation& h : lieux) {
    if (&h == principal) {
      if (!est_blanc(h.adresse) || !est_blanc(h.code_postal)) {
        section.lignes.push_back(std::string(en ? "- Address of « " : "- Adresse de « ") + h.nom +
                                 " »" + std::string(sep_libelle(en)) + adresse_postale_lieu(h) +
                                 ".");
      }
      continue;
    }
    std::vector<std::string> scenarios;
    if (h.id) KAVELO_LIRE(scenarios, scenarios_habitation(base, *h.id));
    section.lignes.push_back(
        ligne_lieu_fiche(territoire, en, h, catalogue->expositions, scenarios, true));
  }

  std::optional<PointDomicile> domicile;
  if (principal != nullptr && principal->lat && principal->lon) {
    domicile = PointDomicile{*principal->lat, *principal->lon, principal->nom};
  }
  std::vector<ElementCarte> elements;
  KAVELO_LIRE(elements, lister_elements_carte(base));
  std::vector<LigneCarteFiche> carte;
  carte.reserve(elements.size());
  for (const ElementCarte& e : elements) carte.push_back(ligne_carte(en, e, domicile));
  if (!carte.empty()) {
    trier_lignes_par_distance(carte);
    section.lignes.emplace_back(
        en ? "Map points, areas and tracks, nearest first:"
           : "Points, zones et tracés de la carte, du plus proche au plus lointain :");
    for (LigneCarteFiche& l : carte) section.lignes.push_back(std::move(l.texte));
  }

  PlanFamilial plan;
  KAVELO_LIRE(plan, charger_plan_familial(base));
  for (const RendezVousVue& r : plan.rendez_vous)
    section.lignes.push_back(ligne_rendez_vous_fiche(r, en));
  for (const EtablissementVue& e : plan.etablissements) {
    section.lignes.push_back(ligne_etablissement_fiche(e, en));
  }
  return section;
}

Resultat<SectionFiche> section_plan_familial(Base& base, bool anglais) {
  const bool en = anglais;
  SectionFiche section;
  section.titre = en ? "Family emergency plan:" : "Plan familial de crise :";
  PlanFamilial plan;
  KAVELO_LIRE(plan, charger_plan_familial(base));
  for (const ContactPlan& c : plan.contacts) section.lignes.push_back(ligne_contact(en, c));
  for (const RoleVue& r : plan.roles) {
    section.lignes.push_back(std::string(en ? "- Role « " : "- Rôle « ") + r.libelle + " »" +
                             std::string(sep_libelle(en)) + r.responsable + ".");
  }
  for (const RendezVousVue& r : plan.rendez_vous)
    section.lignes.push_back(ligne_rendez_vous_fiche(r, en));
  for (const EtablissementVue& e : plan.etablissements) {
    section.lignes.push_back(ligne_etablissement_fiche(e, en));
  }
  const Communication& com = plan.communication;
  const auto regle = [&](std::string_view libelle, std::string_view texte) {
    if (!est_blanc(texte)) {
      section.lignes.push_back("- " + std::string(libelle) + std::string(sep_libelle(en)) +
                               texte_resserre(texte) + ".");
    }
  };
  regle(en ? "Communication instructions" : "Consignes de communication", com.consignes);
  regle(en ? "Radio listening times" : "Créneaux d'écoute radio", com.creneaux_radio);
  regle(en ? "Local frequencies" : "Fréquences locales", com.frequences);
  if (section.lignes.empty()) {
    section.lignes.emplace_back(en ? "- Family plan not filled in yet."
                                   : "- Plan familial pas encore rempli.");
  }
  return section;
}

}  // namespace kavelo::moteur::fiche_foyer
