#pragma once
// The preparation catalogue as the page reads it.

#include "base/etat_foyer.hpp"
#include "commandes/requete.hpp"

namespace kavelo::app {

// The scenarios and exposures of the household's territory.
void catalogue_preparation(RequetePage requete, moteur::EtatFoyer& foyer);

}  // namespace kavelo::app
