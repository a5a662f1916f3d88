#pragma once
// Commands on the household's important papers and their files.

#include "base/etat_foyer.hpp"
#include "commandes/requete.hpp"

namespace kavelo::app {

void papiers(RequetePage requete, moteur::EtatFoyer& foyer);
void enregistrer_papier(RequetePage requete, moteur::EtatFoyer& foyer);
void supprimer_papier(RequetePage requete, moteur::EtatFoyer& foyer);

// The file and its thumbnail travel as one raw body (see lire_envoi_fichier),
// and come back as raw bytes.
void ajouter_fichier_papier(RequetePage requete, moteur::EtatFoyer& foyer);
void supprimer_fichier_papier(RequetePage requete, moteur::EtatFoyer& foyer);
void fichier_papier(RequetePage requete, moteur::EtatFoyer& foyer);
void miniature_papier(RequetePage requete, moteur::EtatFoyer& foyer);

}  // namespace kavelo::app
