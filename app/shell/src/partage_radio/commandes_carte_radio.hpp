#pragma once
// The page's commands over the shared radio objects: sharing a point, a
// zone or a map element, withdrawing it, listing what the group shares,
// confirming a point and contributing about an object. The map-element
// save and deletion reach the station through the seam plugged here.

#include "base/etat_foyer.hpp"
#include "commandes/requete.hpp"
#include "poste_radio/etat_radio.hpp"

namespace kavelo::app {

void objets_radio(RequetePage requete);
void retirer_objet_radio(RequetePage requete);
void confirmer_objet_radio(RequetePage requete);
void contribuer_objet_radio(RequetePage requete);
void partager_point_radio(RequetePage requete);
void partager_zone_radio(RequetePage requete);
// Asynchronous: the passages an answer cites, from this station's index.
void lancer_passages_radio(RequetePage requete);
void partager_element_carte(RequetePage requete, moteur::EtatFoyer& foyer);
void retirer_partage_element_carte(RequetePage requete, moteur::EtatFoyer& foyer);

// Plugs the conversion and the withdrawal into the map-element commands.
void brancher_partage_radio_carte(std::shared_ptr<moteur::poste_radio::EtatRadio> radio);

}  // namespace kavelo::app
