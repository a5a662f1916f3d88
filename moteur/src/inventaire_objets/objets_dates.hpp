#pragma once
// The objects as the date computations read them: thousands at once, so only
// the fields their dates need.

#include <vector>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "inventaire_objets/objet.hpp"

namespace kavelo::moteur::objets {

// The objects of every place that are not withdrawn, by place and then by id
// (each place's objects side by side), with only what
// their dates need (id, place, room, genre, name, format, quantity, the
// acquisition, service, expiry, upkeep and addition dates, upkeep interval,
// purchase state, warranty), completed as `lister_objets` completes those
// fields (estimated expiry, next upkeep, warranty end); every other field
// keeps its default.
Resultat<std::vector<Objet>> lister_objets_dates(Base& base);

}  // namespace kavelo::moteur::objets
