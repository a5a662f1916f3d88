#pragma once
// Commands of the household's logbook: listing entries and events, saving,
// deleting, and the plain-text export.

#include "base/etat_foyer.hpp"
#include "commandes/requete.hpp"
#include "noyau/chemins.hpp"

namespace kavelo::app {

void entrees_carnet(RequetePage requete, moteur::EtatFoyer& foyer);
void evenements_carnet(RequetePage requete, moteur::EtatFoyer& foyer);
void enregistrer_entree_carnet(RequetePage requete, moteur::EtatFoyer& foyer);
void supprimer_entree_carnet(RequetePage requete, moteur::EtatFoyer& foyer);

// Writes into `exports` under the data root of `Chemins`.
void exporter_carnet(RequetePage requete, moteur::EtatFoyer& foyer, const Chemins& chemins);
// The dispatcher's form: finds the household and the paths.
void exporter_carnet(RequetePage requete);

}  // namespace kavelo::app
