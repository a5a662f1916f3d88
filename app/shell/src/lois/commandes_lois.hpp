#pragma once
// What the law says, from the built-in law texts.

#include "base/etat_foyer.hpp"
#include "commandes/requete.hpp"

namespace kavelo::app {

// The United Kingdom's law on carrying a knife in a grab bag, for the
// household's nation; null outside the United Kingdom.
void loi_objets_tranchants(RequetePage requete, moteur::EtatFoyer& foyer);

}  // namespace kavelo::app
