#pragma once
// Commands of the family emergency plan: its vocabulary, the whole plan, and
// the save and delete of contacts, roles, meeting places, schools and the
// communication rules.

#include "base/etat_foyer.hpp"
#include "commandes/requete.hpp"

namespace kavelo::app {

void catalogue_plan_familial(RequetePage requete, moteur::EtatFoyer& foyer);
void plan_familial(RequetePage requete, moteur::EtatFoyer& foyer);
void enregistrer_communication_plan(RequetePage requete, moteur::EtatFoyer& foyer);

// Each save answers the row's id; each delete answers null.
void enregistrer_contact_plan(RequetePage requete, moteur::EtatFoyer& foyer);
void supprimer_contact_plan(RequetePage requete, moteur::EtatFoyer& foyer);
void enregistrer_role_plan(RequetePage requete, moteur::EtatFoyer& foyer);
void supprimer_role_plan(RequetePage requete, moteur::EtatFoyer& foyer);
void enregistrer_rendez_vous(RequetePage requete, moteur::EtatFoyer& foyer);
void supprimer_rendez_vous(RequetePage requete, moteur::EtatFoyer& foyer);
void enregistrer_etablissement(RequetePage requete, moteur::EtatFoyer& foyer);
void supprimer_etablissement(RequetePage requete, moteur::EtatFoyer& foyer);

}  // namespace kavelo::app
