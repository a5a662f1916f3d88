#pragma once
// Who does what at the alert: one task of the catalogue given to one member
// or one contact.

#include <cstdint>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "plan_familial/enregistrements_plan.hpp"

namespace kavelo::moteur {

// Inserts a role without id, or replaces every column of the row with that
// id; gives the id. Refused, with nothing written, in this order: a task
// outside the catalogue ("Rôle inconnu : …"), `autre` without a description,
// both holders or neither, an id that names no role. A member or contact
// that does not exist is refused by the database's foreign key.
Resultat<std::int64_t> enregistrer_role_plan(Base& base, const Role& role);

Resultat<void> supprimer_role_plan(Base& base, std::int64_t id);

}  // namespace kavelo::moteur
