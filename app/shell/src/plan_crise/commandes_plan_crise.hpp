#pragma once
// Commands of the crisis plans: the ways of moving, the plans of a place
// checked against the map, the save of a plan, the answers to its
// questions, and the reflexes of a scenario.

#include "base/etat_foyer.hpp"
#include "commandes/requete.hpp"
#include "noyau/chemins.hpp"

namespace kavelo::app {

// Reads nothing and takes no lock.
void catalogue_plans_crise(RequetePage requete);
// The map layers are read from the data directory before the household
// lock is taken, so that a slow disk never holds the household up.
void plans_crise(RequetePage requete, moteur::EtatFoyer& foyer, const Chemins& chemins);
void plan_crise(RequetePage requete, moteur::EtatFoyer& foyer, const Chemins& chemins);
// The same, with the states looked up for the dispatcher's table.
void plans_crise(RequetePage requete);
void plan_crise(RequetePage requete);
void enregistrer_plan_crise(RequetePage requete, moteur::EtatFoyer& foyer);
void repondre_plan_crise(RequetePage requete, moteur::EtatFoyer& foyer);
void reflexes(RequetePage requete, moteur::EtatFoyer& foyer);

}  // namespace kavelo::app
