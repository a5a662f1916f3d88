#include "plan_familial/contacts_plan.hpp"
#include "texte_borne.hpp"

#include "texte_unicode.hpp"

namespace kavelo::moteur {

Resultat<std::int64_t> enregistrer_contact_plan(Base& base, const ContactPlan& saisi) {
  ContactPlan c = saisi;
  KAVELO_ESSAYER(borner_texte(c.nom, kTexteLigne, "Nom", "Name"));
  KAVELO_ESSAYER(borner_texte(c.lien, kTexteLigne, "Lien", "Relationship"));
  KAVELO_ESSAYER(borner_texte(c.telephone, kTexteLigne, "Téléphone", "Phone"));
  KAVELO_ESSAYER(borner_texte(c.autre_telephone, kTexteLigne, "Autre téléphone", "Other phone"));
  KAVELO_ESSAYER(borner_texte(c.indicatif_radio, kTexteLigne, "Indicatif radio", "Radio call sign"));
  KAVELO_ESSAYER(borner_texte(c.adresse, kTexteLigne, "Adresse", "Address"));
  KAVELO_ESSAYER(borner_texte(c.role, kTexteLigne, "Rôle", "Role"));
  KAVELO_ESSAYER(borner_texte(c.notes, kTexteNote, "Notes", "Notes"));

  std::string nom;
  KAVELO_LIRE(nom, texte_obligatoire(c.nom, "Le nom du contact"));
  if (c.ordre_appel && *c.ordre_appel < 1) {
    return echec(Refus{"L'ordre d'appel commence à 1.", "The call order starts at 1."});
  }
  auto requete = base.preparer(
      c.id ? "UPDATE plan_contacts SET nom = ?1, lien = ?2, telephone = ?3, autre_telephone = ?4, "
             "indicatif_radio = ?5, adresse = ?6, role = ?7, hors_zone = ?8, ordre_appel = ?9, "
             "notes = ?10 WHERE id = ?11"
           : "INSERT INTO plan_contacts (nom, lien, telephone, autre_telephone, indicatif_radio, "
             "adresse, role, hors_zone, ordre_appel, notes) "
             "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
  if (!requete) return echec(std::move(requete.error()));
  requete->lier(1, nom)
      .lier(2, rogner_blancs(c.lien))
      .lier(3, rogner_blancs(c.telephone))
      .lier(4, rogner_blancs(c.autre_telephone))
      .lier(5, rogner_blancs(c.indicatif_radio))
      .lier(6, rogner_blancs(c.adresse))
      .lier(7, rogner_blancs(c.role))
      .lier(8, c.hors_zone ? 1 : 0)
      .lier(9, c.ordre_appel)
      .lier(10, rogner_blancs(c.notes));
  if (c.id) requete->lier(11, *c.id);
  KAVELO_ESSAYER(requete->executer());
  return id_enregistre(base, c.id, "contact", "contact");
}

Resultat<void> supprimer_contact_plan(Base& base, std::int64_t id) {
  return executer_sur_id(base, "DELETE FROM plan_contacts WHERE id = ?1", id);
}

}  // namespace kavelo::moteur
