#pragma once
// Commands on the household's places, their scenarios and check-lists, and
// the running crisis operation.

#include "base/etat_foyer.hpp"
#include "commandes/requete.hpp"

namespace kavelo::app {

void habitations(RequetePage requete, moteur::EtatFoyer& foyer);
void enregistrer_habitation(RequetePage requete, moteur::EtatFoyer& foyer);
void supprimer_habitation(RequetePage requete, moteur::EtatFoyer& foyer);

void check_list(RequetePage requete, moteur::EtatFoyer& foyer);
void activer_scenario(RequetePage requete, moteur::EtatFoyer& foyer);
void desactiver_scenario(RequetePage requete, moteur::EtatFoyer& foyer);
void cocher_tache(RequetePage requete, moteur::EtatFoyer& foyer);
void ajouter_tache(RequetePage requete, moteur::EtatFoyer& foyer);
void supprimer_tache(RequetePage requete, moteur::EtatFoyer& foyer);

void operation(RequetePage requete, moteur::EtatFoyer& foyer);
void demarrer_operation(RequetePage requete, moteur::EtatFoyer& foyer);
void terminer_operation(RequetePage requete, moteur::EtatFoyer& foyer);

}  // namespace kavelo::app
