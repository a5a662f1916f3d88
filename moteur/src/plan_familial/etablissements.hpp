#pragma once
// The schools and childcare places that look after the household's children.

#include <cstdint>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "plan_familial/enregistrements_plan.hpp"

namespace kavelo::moteur {

// Inserts a school without id, or replaces every column of the row with that
// id; gives the id. Refused, with nothing written: a blank name, an id that
// names no school; a member that does not exist by the database's foreign key.
Resultat<std::int64_t> enregistrer_etablissement(Base& base, const Etablissement& etablissement);

Resultat<void> supprimer_etablissement(Base& base, std::int64_t id);

}  // namespace kavelo::moteur
