#pragma once
// The medicines commands: the order in which to use the household's boxes.

#include "base/etat_foyer.hpp"
#include "commandes/requete.hpp"

namespace kavelo::app {

void rotation_medicaments(RequetePage requete, moteur::EtatFoyer& foyer);

}  // namespace kavelo::app
