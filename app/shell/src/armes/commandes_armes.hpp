#pragma once
// The weapons kept in stock: their details and the review against the
// French storage rules.

#include "base/etat_foyer.hpp"
#include "commandes/requete.hpp"

namespace kavelo::app {

void bilan_armes(RequetePage requete, moteur::EtatFoyer& foyer);
void enregistrer_details_arme(RequetePage requete, moteur::EtatFoyer& foyer);

}  // namespace kavelo::app
