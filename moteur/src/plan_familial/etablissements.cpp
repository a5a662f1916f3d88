#include "plan_familial/etablissements.hpp"
#include "texte_borne.hpp"

#include "texte_unicode.hpp"

namespace kavelo::moteur {

Resultat<std::int64_t> enregistrer_etablissement(Base& base, const Etablissement& saisi) {
  Etablissement e = saisi;
  KAVELO_ESSAYER(borner_texte(e.nom, kTexteLigne, "Nom", "Name"));
  KAVELO_ESSAYER(borner_texte(e.adresse, kTexteLigne, "Adresse", "Address"));
  KAVELO_ESSAYER(borner_texte(e.telephone, kTexteLigne, "Téléphone", "Phone"));
  KAVELO_ESSAYER(borner_texte(e.notes, kTexteNote, "Notes", "Notes"));

  std::string nom;
  KAVELO_LIRE(nom, texte_obligatoire(e.nom, "Le nom de l'établissement"));
  auto requete = base.preparer(
      e.id ? "UPDATE plan_etablissements SET nom = ?1, membre_id = ?2, adresse = ?3, "
             "telephone = ?4, notes = ?5 WHERE id = ?6"
           : "INSERT INTO plan_etablissements (nom, membre_id, adresse, telephone, notes) "
             "VALUES (?1, ?2, ?3, ?4, ?5)");
  if (!requete) return echec(std::move(requete.error()));
  requete->lier(1, nom)
      .lier(2, e.membre_id)
      .lier(3, rogner_blancs(e.adresse))
      .lier(4, rogner_blancs(e.telephone))
      .lier(5, rogner_blancs(e.notes));
  if (e.id) requete->lier(6, *e.id);
  KAVELO_ESSAYER(requete->executer());
  return id_enregistre(base, e.id, "établissement", "school");
}

Resultat<void> supprimer_etablissement(Base& base, std::int64_t id) {
  return executer_sur_id(base, "DELETE FROM plan_etablissements WHERE id = ?1", id);
}

}  // namespace kavelo::moteur
