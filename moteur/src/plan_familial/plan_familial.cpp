#include "plan_familial/plan_familial.hpp"
#include "texte_borne.hpp"

#include <algorithm>

#include "base/colonnes.hpp"
#include "calendrier/territoire.hpp"
#include "membres/membres.hpp"
#include "plan_familial/catalogue_plan.hpp"
#include "cartes/elements_carte.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

void to_json(Json& json, const RoleVue& v) {
  const Role& r = v.role;
  json = Json::object();
  json["id"] = json_optionnel(r.id);
  json["tache"] = r.tache;
  json["precision"] = r.precision;
  json["membre_id"] = json_optionnel(r.membre_id);
  json["contact_id"] = json_optionnel(r.contact_id);
  json["libelle"] = v.libelle;
  json["detail"] = v.detail;
  json["source"] = json_source(v.source);
  json["responsable"] = v.responsable;
}

void to_json(Json& json, const ElementRendezVous& e) {
  json = Json::object();
  json["nom"] = e.nom;
  json["genre"] = e.genre;
  json["position"] = json_position(e.position);
}

void to_json(Json& json, const RendezVousVue& v) {
  const RendezVous& r = v.rendez_vous;
  json = Json::object();
  json["id"] = json_optionnel(r.id);
  json["niveau"] = r.niveau;
  json["nom"] = r.nom;
  json["adresse"] = r.adresse;
  json["element_carte_id"] = json_optionnel(r.element_carte_id);
  json["habitation_id"] = json_optionnel(r.habitation_id);
  json["trajet_fait_le"] = json_optionnel(r.trajet_fait_le);
  json["notes"] = r.notes;
  json["contact_id"] = json_optionnel(r.contact_id);
  json["libelle_niveau"] = v.libelle_niveau;
  json["element"] = v.element ? Json(*v.element) : Json(nullptr);
  json["habitation"] = json_optionnel(v.habitation);
  json["accueil"] = json_optionnel(v.accueil);
}

void to_json(Json& json, const EtablissementVue& v) {
  const Etablissement& e = v.etablissement;
  json = Json::object();
  json["id"] = json_optionnel(e.id);
  json["nom"] = e.nom;
  json["membre_id"] = json_optionnel(e.membre_id);
  json["adresse"] = e.adresse;
  json["telephone"] = e.telephone;
  json["notes"] = e.notes;
  json["enfant"] = json_optionnel(v.enfant);
}

void to_json(Json& json, const PlanFamilial& plan) {
  json = Json::object();
  json["contacts"] = plan.contacts;
  json["roles"] = plan.roles;
  json["rendez_vous"] = plan.rendez_vous;
  json["etablissements"] = plan.etablissements;
  json["communication"] = plan.communication;
}

namespace {

Resultat<ContactPlan> lire_ligne_contact(const Requete& r) {
  ContactPlan c;
  KAVELO_LIRE(c.id, colonnes::entier(r, 0));
  std::string* textes[] = {
      &c.nom, &c.lien, &c.telephone, &c.autre_telephone, &c.indicatif_radio, &c.adresse, &c.role};
  for (int i = 0; i < 7; ++i) KAVELO_LIRE(*textes[i], colonnes::texte(r, i + 1));
  KAVELO_LIRE(c.hors_zone, colonnes::booleen(r, 8));
  KAVELO_LIRE(c.ordre_appel, colonnes::entier_optionnel(r, 9));
  KAVELO_LIRE(c.notes, colonnes::texte(r, 10));
  return c;
}

Resultat<Role> lire_ligne_role(const Requete& r) {
  Role role;
  KAVELO_LIRE(role.id, colonnes::entier(r, 0));
  KAVELO_LIRE(role.tache, colonnes::texte(r, 1));
  KAVELO_LIRE(role.precision, colonnes::texte(r, 2));
  KAVELO_LIRE(role.membre_id, colonnes::entier_optionnel(r, 3));
  KAVELO_LIRE(role.contact_id, colonnes::entier_optionnel(r, 4));
  return role;
}

Resultat<RendezVous> lire_ligne_rendez_vous(const Requete& r) {
  RendezVous v;
  KAVELO_LIRE(v.id, colonnes::entier(r, 0));
  KAVELO_LIRE(v.niveau, colonnes::texte(r, 1));
  KAVELO_LIRE(v.nom, colonnes::texte(r, 2));
  KAVELO_LIRE(v.adresse, colonnes::texte(r, 3));
  KAVELO_LIRE(v.element_carte_id, colonnes::entier_optionnel(r, 4));
  KAVELO_LIRE(v.habitation_id, colonnes::entier_optionnel(r, 5));
  KAVELO_LIRE(v.trajet_fait_le, colonnes::texte_optionnel(r, 6));
  KAVELO_LIRE(v.notes, colonnes::texte(r, 7));
  KAVELO_LIRE(v.contact_id, colonnes::entier_optionnel(r, 8));
  return v;
}

Resultat<Etablissement> lire_ligne_etablissement(const Requete& r) {
  Etablissement e;
  KAVELO_LIRE(e.id, colonnes::entier(r, 0));
  KAVELO_LIRE(e.nom, colonnes::texte(r, 1));
  KAVELO_LIRE(e.membre_id, colonnes::entier_optionnel(r, 2));
  KAVELO_LIRE(e.adresse, colonnes::texte(r, 3));
  KAVELO_LIRE(e.telephone, colonnes::texte(r, 4));
  KAVELO_LIRE(e.notes, colonnes::texte(r, 5));
  return e;
}

// A place's id and name: all the plan needs of the household's places.
struct NomHabitation {
  std::int64_t id = 0;
  std::string nom;
};

Resultat<NomHabitation> lire_ligne_habitation(const Requete& r) {
  NomHabitation h;
  KAVELO_LIRE(h.id, colonnes::entier(r, 0));
  KAVELO_LIRE(h.nom, colonnes::texte(r, 1));
  return h;
}

template <class T, class F>
Resultat<std::vector<T>> lire_tout(Base& base, std::string_view sql, F&& lire) {
  auto requete = base.preparer(sql);
  if (!requete) return echec(std::move(requete.error()));
  return requete->lire_lignes(lire);
}

// The first entry of `liste` whose id is `id`.
template <class T, class Id>
const T* trouver(const std::vector<T>& liste, std::optional<std::int64_t> id, Id&& id_de) {
  if (!id) return nullptr;
  for (const T& e : liste) {
    if (id_de(e) == *id) return &e;
  }
  return nullptr;
}

RoleVue vue_role(Role role, std::span<const TacheRole> taches, const std::vector<Membre>& membres,
                 const std::vector<ContactPlan>& contacts) {
  RoleVue v;
  const auto entree = std::find_if(taches.begin(), taches.end(),
                                   [&](const TacheRole& t) { return t.id == role.tache; });
  if (entree != taches.end() && entree->id != kTacheAutre) {
    v.libelle = entree->libelle;
    v.detail = entree->detail;
    v.source = entree->source;
  } else {
    v.libelle = role.precision;
  }
  if (const Membre* m = trouver(membres, role.membre_id, [](const Membre& x) { return x.id; })) {
    v.responsable = m->prenom;
  } else if (const ContactPlan* c =
                 trouver(contacts, role.contact_id, [](const ContactPlan& x) { return x.id; })) {
    v.responsable = c->nom;
  }
  v.role = std::move(role);
  return v;
}

}  // namespace

Resultat<PlanFamilial> charger_plan_familial(Base& base) {
  PlanFamilial plan;
  KAVELO_LIRE(plan.contacts,
              lire_tout<ContactPlan>(
                  base,
                  "SELECT id, nom, lien, telephone, autre_telephone, indicatif_radio, adresse, "
                  "role, hors_zone, ordre_appel, notes FROM plan_contacts "
                  "ORDER BY ordre_appel IS NULL, ordre_appel, hors_zone DESC, nom COLLATE NOCASE",
                  lire_ligne_contact));
  std::vector<Membre> membres;
  KAVELO_LIRE(membres, lister_membres(base));
  std::vector<Role> roles;
  KAVELO_LIRE(roles, lire_tout<Role>(base,
                                     "SELECT id, tache, precision, membre_id, contact_id "
                                     "FROM plan_roles ORDER BY id",
                                     lire_ligne_role));
  Territoire territoire = Territoire::France;
  KAVELO_LIRE(territoire, territoire_du_foyer(base));

  const std::span<const TacheRole> taches = taches_role(territoire);
  for (Role& r : roles)
    plan.roles.push_back(vue_role(std::move(r), taches, membres, plan.contacts));
  const auto rang = [](const RoleVue& v) { return rang_tache(v.role.tache).value_or(9); };
  std::stable_sort(plan.roles.begin(), plan.roles.end(),
                   [&](const RoleVue& a, const RoleVue& b) { return rang(a) < rang(b); });

  std::vector<ElementCarte> elements;
  KAVELO_LIRE(elements, lister_elements_carte(base));
  std::vector<NomHabitation> habitations;
  KAVELO_LIRE(habitations,
              lire_tout<NomHabitation>(base, "SELECT id, nom FROM habitations ORDER BY id",
                                       lire_ligne_habitation));

  std::vector<RendezVous> points;
  KAVELO_LIRE(points, lire_tout<RendezVous>(
                          base,
                          "SELECT id, niveau, nom, adresse, element_carte_id, habitation_id, "
                          "trajet_fait_le, notes, contact_id FROM plan_rendez_vous ORDER BY "
                          "CASE niveau WHEN 'domicile' THEN 0 WHEN 'quartier' THEN 1 "
                          "WHEN 'commune' THEN 2 ELSE 3 END, id",
                          lire_ligne_rendez_vous));
  for (RendezVous& p : points) {
    RendezVousVue v;
    if (const NiveauRendezVous* n = niveau_rendez_vous(p.niveau)) v.libelle_niveau = n->libelle;
    if (const ContactPlan* c =
            trouver(plan.contacts, p.contact_id, [](const ContactPlan& x) { return x.id; })) {
      v.accueil = c->nom;
    }
    if (const ElementCarte* e =
            trouver(elements, p.element_carte_id, [](const ElementCarte& x) { return x.id; })) {
      v.element = ElementRendezVous{e->nom, e->genre, centre_geometrie(e->geometrie)};
    }
    if (const NomHabitation* h =
            trouver(habitations, p.habitation_id, [](const NomHabitation& x) { return x.id; })) {
      v.habitation = h->nom;
    }
    v.rendez_vous = std::move(p);
    plan.rendez_vous.push_back(std::move(v));
  }

  std::vector<Etablissement> etablissements;
  KAVELO_LIRE(etablissements,
              lire_tout<Etablissement>(base,
                                       "SELECT id, nom, membre_id, adresse, telephone, notes "
                                       "FROM plan_etablissements ORDER BY id",
                                       lire_ligne_etablissement));
  for (Etablissement& e : etablissements) {
    EtablissementVue v;
    if (const Membre* m = trouver(membres, e.membre_id, [](const Membre& x) { return x.id; })) {
      v.enfant = m->prenom;
    }
    v.etablissement = std::move(e);
    plan.etablissements.push_back(std::move(v));
  }

  KAVELO_LIRE(plan.communication, lire_communication_plan(base));
  return plan;
}

namespace {

// One row of whole numbers, each read as 0 when NULL.
Resultat<std::vector<std::int64_t>> compter(Base& base, std::string_view sql) {
  auto requete = base.preparer(sql);
  if (!requete) return echec(std::move(requete.error()));
  auto ligne = requete->pas();
  if (!ligne) return echec(std::move(ligne.error()));
  std::vector<std::int64_t> nombres;
  for (int i = 0; i < requete->nombre_colonnes(); ++i) {
    std::optional<std::int64_t> n;
    KAVELO_LIRE(n, colonnes::entier_optionnel(*requete, i));
    nombres.push_back(n.value_or(0));
  }
  return nombres;
}

}  // namespace

Resultat<ComptesPlanFamilial> compter_plan_familial(Base& base) {
  ComptesPlanFamilial c;
  std::vector<std::int64_t> n;
  KAVELO_LIRE(n, compter(base, "SELECT COUNT(*), SUM(hors_zone <> 0) FROM plan_contacts"));
  c.contacts = n[0];
  c.contacts_hors_zone = n[1];
  KAVELO_LIRE(n, compter(base, "SELECT COUNT(*), COUNT(trajet_fait_le) FROM plan_rendez_vous"));
  c.rendez_vous = n[0];
  c.trajets_faits = n[1];
  KAVELO_LIRE(n, compter(base, "SELECT COUNT(*) FROM plan_roles"));
  c.roles = n[0];
  KAVELO_LIRE(n,
              compter(base, "SELECT COUNT(*) FROM plan_rendez_vous WHERE niveau = 'base-arriere'"));
  c.bases_arriere = n[0];
  return c;
}

Resultat<Communication> lire_communication_plan(Base& base) {
  auto requete = base.preparer(
      "SELECT consignes, creneaux_radio, frequences FROM plan_communication WHERE id = 1");
  if (!requete) return echec(std::move(requete.error()));
  auto ligne = requete->pas();
  if (!ligne) return echec(std::move(ligne.error()));
  Communication c;
  if (!*ligne) return c;
  KAVELO_LIRE(c.consignes, colonnes::texte(*requete, 0));
  KAVELO_LIRE(c.creneaux_radio, colonnes::texte(*requete, 1));
  KAVELO_LIRE(c.frequences, colonnes::texte(*requete, 2));
  return c;
}

Resultat<void> ecrire_communication_plan(Base& base, const Communication& saisie) {
  Communication c = saisie;
  KAVELO_ESSAYER(borner_texte(c.consignes, kTexteNote, "Consignes", "Instructions"));
  KAVELO_ESSAYER(borner_texte(c.creneaux_radio, kTexteNote, "Créneaux radio", "Radio windows"));
  KAVELO_ESSAYER(borner_texte(c.frequences, kTexteNote, "Fréquences", "Frequencies"));

  auto requete = base.preparer(
      "INSERT INTO plan_communication (id, consignes, creneaux_radio, frequences) "
      "VALUES (1, ?1, ?2, ?3) ON CONFLICT (id) DO UPDATE SET consignes = excluded.consignes, "
      "creneaux_radio = excluded.creneaux_radio, frequences = excluded.frequences");
  if (!requete) return echec(std::move(requete.error()));
  requete->lier(1, rogner_blancs(c.consignes))
      .lier(2, rogner_blancs(c.creneaux_radio))
      .lier(3, rogner_blancs(c.frequences));
  return requete->executer();
}

}  // namespace kavelo::moteur
