#pragma once
// Commands of the crisis plans: the ways of moving, the save of a plan, the
// answers to its questions, and the reflexes of a scenario.

#include "base/etat_foyer.hpp"
#include "commandes/requete.hpp"

namespace kavelo::app {

// Reads nothing and takes no lock.
void catalogue_plans_crise(RequetePage requete);
void enregistrer_plan_crise(RequetePage requete, moteur::EtatFoyer& foyer);
void repondre_plan_crise(RequetePage requete, moteur::EtatFoyer& foyer);
void reflexes(RequetePage requete, moteur::EtatFoyer& foyer);

}  // namespace kavelo::app
