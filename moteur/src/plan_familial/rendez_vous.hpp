#pragma once
// Where the household meets again, at four distances from home, with the
// date its route was last walked.

#include <cstdint>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "plan_familial/enregistrements_plan.hpp"

namespace kavelo::moteur {

// Inserts a meeting place without id, or replaces every column of the row
// with that id; gives the id. Refused, with nothing written, in this order:
// a blank name, a level outside the four, a map element or host contact
// that does not exist, a walked-route date the database cannot read, an id
// that names no meeting place. The date is stored as YYYY-MM-DD.
Resultat<std::int64_t> enregistrer_rendez_vous(Base& base, const RendezVous& rendez_vous);

// Deletes the meeting place; crisis plans that named it lose it.
Resultat<void> supprimer_rendez_vous(Base& base, std::int64_t id);

}  // namespace kavelo::moteur
