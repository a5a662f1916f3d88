#pragma once
// The spots the household follows and what it notes about them on this
// device: subscriptions with their last-seen time, and local contributions.

#include "base/etat_foyer.hpp"
#include "commandes/requete.hpp"

namespace kavelo::app {

void abonnements_spots(RequetePage requete, moteur::EtatFoyer& foyer);
void abonner_spot(RequetePage requete, moteur::EtatFoyer& foyer);
void desabonner_spot(RequetePage requete, moteur::EtatFoyer& foyer);
void marquer_spot_vu(RequetePage requete, moteur::EtatFoyer& foyer);
void contributions_locales_spots(RequetePage requete, moteur::EtatFoyer& foyer);
void contribuer_spot_local(RequetePage requete, moteur::EtatFoyer& foyer);

}  // namespace kavelo::app
