#pragma once
// Where an object is and whether it is in service: contents following their
// container, withdrawal with a reason, putting back, moving.

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "inventaire_objets/objet.hpp"

namespace kavelo::moteur::objets {

// The quantity, the last unit counted at its fill level when one is recorded.
double quantite_effective(const Objet& objet);

// "Cet objet a été retiré : remettez-le d'abord."
Refus refus_objet_retire();

// Every object in service stored in a container in service takes the
// container's place and room and loses its position; up to 8 levels.
Resultat<void> suivre_contenants(Base& base);

// Withdraws an object in service with one of the seven reasons.
Resultat<void> marquer_objet_retire(Base& base, std::int64_t id, std::string_view motif);

// Puts a withdrawn object back; its room is emptied when the room check
// refuses it. An object in service is left as it is.
Resultat<void> annuler_retrait_objet(Base& base, std::int64_t id);

// Moves an object in service to a place, room and point; it leaves any
// container and what it holds follows it.
Resultat<void> appliquer_deplacement_objet(Base& base, std::int64_t id, std::int64_t habitation_id,
                                           std::string_view piece_uid, std::optional<double> x,
                                           std::optional<double> y);

}  // namespace kavelo::moteur::objets
