#include "plan_familial/roles_plan.hpp"
#include "texte_borne.hpp"

#include "plan_familial/catalogue_plan.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

Resultat<std::int64_t> enregistrer_role_plan(Base& base, const Role& saisi) {
  Role role = saisi;
  KAVELO_ESSAYER(borner_texte(role.precision, kTexteLigne, "Description du rôle", "Role description"));

  if (!rang_tache(role.tache)) {
    return echec(Refus{"Rôle inconnu : " + role.tache, "Unknown role: " + role.tache});
  }
  if (role.tache == kTacheAutre) {
    KAVELO_ESSAYER(texte_obligatoire(role.precision, "La description du rôle"));
  }
  if (role.membre_id.has_value() == role.contact_id.has_value()) {
    return echec(Refus{"Confiez le rôle à un membre du foyer ou à un contact.",
                       "Give the role to a household member or to a contact."});
  }
  auto requete =
      base.preparer(role.id ? "UPDATE plan_roles SET tache = ?1, precision = ?2, membre_id = ?3, "
                              "contact_id = ?4 WHERE id = ?5"
                            : "INSERT INTO plan_roles (tache, precision, membre_id, contact_id) "
                              "VALUES (?1, ?2, ?3, ?4)");
  if (!requete) return echec(std::move(requete.error()));
  requete->lier(1, role.tache)
      .lier(2, rogner_blancs(role.precision))
      .lier(3, role.membre_id)
      .lier(4, role.contact_id);
  if (role.id) requete->lier(5, *role.id);
  KAVELO_ESSAYER(requete->executer());
  return id_enregistre(base, role.id, "rôle", "role");
}

Resultat<void> supprimer_role_plan(Base& base, std::int64_t id) {
  return executer_sur_id(base, "DELETE FROM plan_roles WHERE id = ?1", id);
}

}  // namespace kavelo::moteur
