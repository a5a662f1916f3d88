#pragma once
// The needs commands: the household's needs over a number of days, and how
// long its water and food last at those needs.

#include "base/etat_foyer.hpp"
#include "commandes/requete.hpp"

namespace kavelo::app {

void besoins_foyer(RequetePage requete, moteur::EtatFoyer& foyer);
void autonomie(RequetePage requete, moteur::EtatFoyer& foyer);
// What is left of the reserves and how long it lasts at the recent pace.
void ressources(RequetePage requete, moteur::EtatFoyer& foyer);
// One place: people, water and food with their days, safety equipment and
// its upkeep, objects, rooms and wine.
void ressources_site(RequetePage requete, moteur::EtatFoyer& foyer);
void liste_de_courses(RequetePage requete, moteur::EtatFoyer& foyer);
void catalogue_calculateurs(RequetePage requete, moteur::EtatFoyer& foyer);
// Panels and battery of an off-grid solar installation, in the territory's
// language.
void dimensionner_solaire(RequetePage requete, moteur::EtatFoyer& foyer);
// Every member's bags, for printing them all.
void sacs_du_foyer(RequetePage requete, moteur::EtatFoyer& foyer);
// What the household would have at home, at another place or on the road.
void ressources_simulation(RequetePage requete, moteur::EtatFoyer& foyer);

}  // namespace kavelo::app
