#pragma once
// The reaction sheet of a place for a hazard and the household's decision,
// as the guidance screen reads it.

#include "base/etat_foyer.hpp"
#include "commandes/requete.hpp"

namespace kavelo::app {

void preparer_reactions(RequetePage requete, moteur::EtatFoyer& foyer);

}  // namespace kavelo::app
