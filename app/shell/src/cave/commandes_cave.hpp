#pragma once
// Commands on the wine cellar: the listing, wines and lots, exits and the
// deletion of a lot entered by mistake.

#include "base/etat_foyer.hpp"
#include "commandes/requete.hpp"

namespace kavelo::app {

// Answered inside the dispatcher: the cellar of one place or of all.
void cave(RequetePage requete, moteur::EtatFoyer& foyer);
void entrer_en_cave(RequetePage requete, moteur::EtatFoyer& foyer);
void enregistrer_vin(RequetePage requete, moteur::EtatFoyer& foyer);
void enregistrer_lot_cave(RequetePage requete, moteur::EtatFoyer& foyer);
void sortir_de_cave(RequetePage requete, moteur::EtatFoyer& foyer);
void sorties_cave(RequetePage requete, moteur::EtatFoyer& foyer);
void supprimer_lot_cave(RequetePage requete, moteur::EtatFoyer& foyer);

}  // namespace kavelo::app
