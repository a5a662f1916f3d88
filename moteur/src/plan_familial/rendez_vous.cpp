#include "plan_familial/rendez_vous.hpp"
#include "texte_borne.hpp"

#include "base/colonnes.hpp"
#include "plan_familial/catalogue_plan.hpp"
#include "cartes/elements_carte.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace {

Resultat<void> verifier_contact_existe(Base& base, std::int64_t id) {
  auto requete = base.preparer("SELECT COUNT(*) > 0 FROM plan_contacts WHERE id = ?1");
  if (!requete) return echec(std::move(requete.error()));
  auto ligne = requete->lier(1, id).pas();
  if (!ligne) return echec(std::move(ligne.error()));
  bool existe = false;
  KAVELO_LIRE(existe, colonnes::booleen(*requete, 0));
  if (!existe) return echec(Refus{"Contact introuvable.", "Contact not found."});
  return {};
}

// The date the database reads in `texte`, as YYYY-MM-DD; none when it
// reads none (SQLite's own `date`, so "now" is today in UTC).
Resultat<std::optional<std::string>> date_normalisee(Base& base, std::string_view texte) {
  auto requete = base.preparer("SELECT date(?1)");
  if (!requete) return echec(std::move(requete.error()));
  auto ligne = requete->lier(1, texte).pas();
  if (!ligne) return echec(std::move(ligne.error()));
  return colonnes::texte_optionnel(*requete, 0);
}

}  // namespace

Resultat<std::int64_t> enregistrer_rendez_vous(Base& base, const RendezVous& saisi) {
  RendezVous r = saisi;
  KAVELO_ESSAYER(borner_texte(r.nom, kTexteLigne, "Nom", "Name"));
  KAVELO_ESSAYER(borner_texte(r.adresse, kTexteLigne, "Adresse", "Address"));
  KAVELO_ESSAYER(borner_texte(r.notes, kTexteNote, "Notes", "Notes"));

  std::string nom;
  KAVELO_LIRE(nom, texte_obligatoire(r.nom, "Le nom du point de rendez-vous"));
  if (niveau_rendez_vous(r.niveau) == nullptr) {
    return echec(Refus{"Niveau de rendez-vous inconnu : " + r.niveau,
                       "Unknown meeting point level: " + r.niveau});
  }
  if (r.element_carte_id) KAVELO_ESSAYER(charger_element_carte(base, *r.element_carte_id));
  if (r.contact_id) KAVELO_ESSAYER(verifier_contact_existe(base, *r.contact_id));
  std::optional<std::string> trajet;
  const std::string trajet_recu = r.trajet_fait_le.value_or("");
  if (const std::string_view date = rogner_blancs(trajet_recu); !date.empty()) {
    KAVELO_LIRE(trajet, date_normalisee(base, date));
    if (!trajet) return echec(refus_date_trajet(date));
  }

  auto requete = base.preparer(
      r.id ? "UPDATE plan_rendez_vous SET niveau = ?1, nom = ?2, adresse = ?3, "
             "element_carte_id = ?4, habitation_id = ?5, trajet_fait_le = ?6, notes = ?7, "
             "contact_id = ?8 WHERE id = ?9"
           : "INSERT INTO plan_rendez_vous (niveau, nom, adresse, element_carte_id, "
             "habitation_id, trajet_fait_le, notes, contact_id) "
             "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
  if (!requete) return echec(std::move(requete.error()));
  requete->lier(1, r.niveau)
      .lier(2, nom)
      .lier(3, rogner_blancs(r.adresse))
      .lier(4, r.element_carte_id)
      .lier(5, r.habitation_id)
      .lier(6, trajet)
      .lier(7, rogner_blancs(r.notes))
      .lier(8, r.contact_id);
  if (r.id) requete->lier(9, *r.id);
  KAVELO_ESSAYER(requete->executer());
  return id_enregistre(base, r.id, "point de rendez-vous", "meeting point");
}

Resultat<void> supprimer_rendez_vous(Base& base, std::int64_t id) {
  return executer_sur_id(base, "DELETE FROM plan_rendez_vous WHERE id = ?1", id);
}

}  // namespace kavelo::moteur
