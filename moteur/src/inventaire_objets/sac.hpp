#pragma once
// Putting some or all of an object into a member's go-bag.

#include <cstdint>

#include "base/sql.hpp"
#include "erreur.hpp"

namespace kavelo::moteur::objets {

// The bag article that received the quantity (an existing matching one, or
// a new one); the object keeps the rest, and its last unit deletes it.
Resultat<std::int64_t> ranger_objet_dans_sac(Base& base, std::int64_t objet_id,
                                             std::int64_t membre_id, double quantite);

}  // namespace kavelo::moteur::objets
