#include "plan_familial/enregistrements_plan.hpp"

#include "lecture_record.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

void from_json(const Json& json, ContactPlan& c) {
  LecteurRecord l(json, "ContactPlan", 11, 2);
  c.id = l.optionnel<std::int64_t>("id");
  c.nom = l.requis<std::string>("nom");
  c.lien = l.par_defaut<std::string>("lien", "");
  c.telephone = l.par_defaut<std::string>("telephone", "");
  c.autre_telephone = l.par_defaut<std::string>("autre_telephone", "");
  c.indicatif_radio = l.par_defaut<std::string>("indicatif_radio", "");
  c.adresse = l.par_defaut<std::string>("adresse", "");
  c.role = l.par_defaut<std::string>("role", "");
  c.hors_zone = l.par_defaut<bool>("hors_zone", false);
  c.ordre_appel = l.optionnel<std::int64_t>("ordre_appel");
  c.notes = l.par_defaut<std::string>("notes", "");
}

void from_json(const Json& json, Role& r) {
  LecteurRecord l(json, "Role", 5, 2);
  r.id = l.optionnel<std::int64_t>("id");
  r.tache = l.requis<std::string>("tache");
  r.precision = l.par_defaut<std::string>("precision", "");
  r.membre_id = l.optionnel<std::int64_t>("membre_id");
  r.contact_id = l.optionnel<std::int64_t>("contact_id");
}

void from_json(const Json& json, RendezVous& r) {
  LecteurRecord l(json, "RendezVous", 9, 3);
  r.id = l.optionnel<std::int64_t>("id");
  r.niveau = l.requis<std::string>("niveau");
  r.nom = l.requis<std::string>("nom");
  r.adresse = l.par_defaut<std::string>("adresse", "");
  r.element_carte_id = l.optionnel<std::int64_t>("element_carte_id");
  r.habitation_id = l.optionnel<std::int64_t>("habitation_id");
  r.trajet_fait_le = l.optionnel<std::string>("trajet_fait_le");
  r.notes = l.par_defaut<std::string>("notes", "");
  r.contact_id = l.optionnel<std::int64_t>("contact_id");
}

void from_json(const Json& json, Etablissement& e) {
  LecteurRecord l(json, "Etablissement", 6, 2);
  e.id = l.optionnel<std::int64_t>("id");
  e.nom = l.requis<std::string>("nom");
  e.membre_id = l.optionnel<std::int64_t>("membre_id");
  e.adresse = l.par_defaut<std::string>("adresse", "");
  e.telephone = l.par_defaut<std::string>("telephone", "");
  e.notes = l.par_defaut<std::string>("notes", "");
}

void from_json(const Json& json, Communication& c) {
  LecteurRecord l(json, "Communication", 3, 0);
  c.consignes = l.par_defaut<std::string>("consignes", "");
  c.creneaux_radio = l.par_defaut<std::string>("creneaux_radio", "");
  c.frequences = l.par_defaut<std::string>("frequences", "");
}

void to_json(Json& json, const ContactPlan& c) {
  json = Json::object();
  json["id"] = json_optionnel(c.id);
  json["nom"] = c.nom;
  json["lien"] = c.lien;
  json["telephone"] = c.telephone;
  json["autre_telephone"] = c.autre_telephone;
  json["indicatif_radio"] = c.indicatif_radio;
  json["adresse"] = c.adresse;
  json["role"] = c.role;
  json["hors_zone"] = c.hors_zone;
  json["ordre_appel"] = json_optionnel(c.ordre_appel);
  json["notes"] = c.notes;
}

void to_json(Json& json, const Communication& c) {
  json = Json::object();
  json["consignes"] = c.consignes;
  json["creneaux_radio"] = c.creneaux_radio;
  json["frequences"] = c.frequences;
}

namespace {

// The English label of each French label the save commands give.
std::string_view libelle_anglais(std::string_view francais) {
  constexpr std::pair<std::string_view, std::string_view> kLibelles[] = {
      {"Le nom du contact", "The contact's name"},
      {"La description du rôle", "The role description"},
      {"Le nom de l'établissement", "The school's name"},
      {"Le nom du point de rendez-vous", "The meeting point's name"},
  };
  for (const auto& [fr, en] : kLibelles) {
    if (fr == francais) return en;
  }
  return francais;
}

}  // namespace

Resultat<std::string> texte_obligatoire(std::string_view texte, std::string_view libelle) {
  const std::string_view rogne = rogner_blancs(texte);
  if (!rogne.empty()) return std::string(rogne);
  return echec(Refus{std::string(libelle) + " est obligatoire.",
                     std::string(libelle_anglais(libelle)) + " is required."});
}

Refus refus_date_trajet(std::string_view texte) {
  return {"Date du trajet invalide : " + std::string(texte),
          "Invalid trip date: " + std::string(texte)};
}

Resultat<std::int64_t> id_enregistre(Base& base, std::optional<std::int64_t> id,
                                     std::string_view francais, std::string_view anglais) {
  if (!id) return base.dernier_id();
  if (base.lignes_changees() == 0) {
    return echec(Refus{std::string(francais) + " introuvable : " + std::to_string(*id),
                       std::string(anglais) + " not found: " + std::to_string(*id)});
  }
  return *id;
}

Resultat<void> executer_sur_id(Base& base, std::string_view sql, std::int64_t id) {
  auto requete = base.preparer(sql);
  if (!requete) return echec(std::move(requete.error()));
  return requete->lier(1, id).executer();
}

}  // namespace kavelo::moteur
