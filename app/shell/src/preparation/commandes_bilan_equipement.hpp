#pragma once
// The equipment review as the page reads it.

#include "base/etat_foyer.hpp"
#include "commandes/requete.hpp"

namespace kavelo::app {

// No argument: the conducts, the level and the equipment lines.
void bilan_equipement(RequetePage requete, moteur::EtatFoyer& foyer);

}  // namespace kavelo::app
