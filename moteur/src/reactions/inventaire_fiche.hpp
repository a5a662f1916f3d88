#pragma once
// The place's inventory (rooms and every member's go-bag) in the form the
// reaction sheet reads: who carries what, and each line's earliest date.

#include <cstdint>
#include <span>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "inventaire_objets/inventaire_lieu.hpp"
#include "reactions/objets_reaction.hpp"

namespace kavelo::moteur {

InventaireFiche inventaire_fiche(const objets::InventaireLieu& inventaire);

// Read under the caller's lock; the database error, never a partial list.
Resultat<InventaireFiche> inventaire_du_lieu(Base& base, std::int64_t habitation_id);
Resultat<InventaireFiche> inventaire_du_lieu(Base& base, std::span<const objets::Objet> objets);

}  // namespace kavelo::moteur
