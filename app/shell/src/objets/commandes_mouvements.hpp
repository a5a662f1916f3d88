#pragma once
// Commands that use up and put back what a place holds, its inventory, the
// coming expiries of every place and the insurance inventory file.

#include "base/etat_foyer.hpp"
#include "commandes/requete.hpp"
#include "noyau/chemins.hpp"

namespace kavelo::app {

void consommer_objets(RequetePage requete, moteur::EtatFoyer& foyer);
void consommer_reserve(RequetePage requete, moteur::EtatFoyer& foyer);
void remettre_reserve(RequetePage requete, moteur::EtatFoyer& foyer);
void inventaire_lieu(RequetePage requete, moteur::EtatFoyer& foyer);
void peremptions_lieux(RequetePage requete, moteur::EtatFoyer& foyer);

// Touches no household data: writes the page's rows under the data root.
void exporter_inventaire_assurance(RequetePage requete, const Chemins& chemins);
// The dispatcher's form: finds the paths.
void exporter_inventaire_assurance(RequetePage requete);

}  // namespace kavelo::app
