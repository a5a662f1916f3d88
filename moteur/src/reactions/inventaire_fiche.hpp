#pragma once
// The place's inventory (rooms and every member's go-bag) in the form the
// reaction sheet reads: who carries what, and each line's earliest date.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "inventaire_objets/inventaire_lieu.hpp"
#include "reactions/objets_reaction.hpp"

namespace kavelo::moteur {

InventaireFiche inventaire_fiche(const objets::InventaireLieu& inventaire);

// Read under the caller's lock; the database error, never a partial list.
Resultat<InventaireFiche> inventaire_du_lieu(Base& base, std::int64_t habitation_id);
Resultat<InventaireFiche> inventaire_du_lieu(Base& base, std::span<const objets::Objet> objets);

// The place's objects as lister_objets_reserves_ranges lists them, and its
// inventory for the sheet worked out from them.
struct ObjetsEtInventaire {
  std::vector<objets::Objet> objets;
  InventaireFiche inventaire;
};

// Both, given back as last read for the same place while the tables they
// were read from have not changed, whatever else the read around them reads:
// a member's note saved leaves them standing.
Resultat<std::shared_ptr<const ObjetsEtInventaire>> objets_et_inventaire_du_lieu(Base& base,
                                                                                std::int64_t habitation_id);

}  // namespace kavelo::moteur
