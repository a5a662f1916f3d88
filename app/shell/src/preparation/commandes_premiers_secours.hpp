#pragma once
// The first-aid sheets of the household's territory.

#include "base/etat_foyer.hpp"
#include "commandes/requete.hpp"

namespace kavelo::app {

// No arguments. The territory is read under the household lock, which is
// released before the set is written: the set of France, or null for a
// territory whose sheets are not written yet.
void premiers_secours(RequetePage requete, moteur::EtatFoyer& foyer);

}  // namespace kavelo::app
