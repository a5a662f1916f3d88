#pragma once
// The page's two catalogue-sharing commands: the consent, and what would go.

#include "commandes/requete.hpp"

namespace kavelo::app {

void choisir_partage_catalogue(RequetePage requete);
void etat_partage_catalogue(RequetePage requete);

}  // namespace kavelo::app
