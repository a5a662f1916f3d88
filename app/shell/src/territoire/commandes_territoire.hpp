#pragma once
// The territory's commands: the reference lists, the household's territory
// view and its choice, the département, and the pending change of territory.

#include "base/etat_foyer.hpp"
#include "commandes/requete.hpp"

namespace kavelo::app {

// The constant tables: no household needed.
void departements(RequetePage requete);
void etats_americains(RequetePage requete);
void nations_britanniques(RequetePage requete);

void departement(RequetePage requete, moteur::EtatFoyer& foyer);
void definir_departement(RequetePage requete, moteur::EtatFoyer& foyer);
void lire_territoire(RequetePage requete, moteur::EtatFoyer& foyer);
void choisir_territoire(RequetePage requete, moteur::EtatFoyer& foyer);

void apercu_changement_territoire(RequetePage requete, moteur::EtatFoyer& foyer);
void changement_territoire(RequetePage requete, moteur::EtatFoyer& foyer);
void oublier_changement_territoire(RequetePage requete, moteur::EtatFoyer& foyer);

// Whether a territory refusal is given in English whatever the interface
// language: a `langue` that begins with "en", or without one, a code of an
// English-speaking territory.
bool refus_territoire_en_anglais(const std::optional<std::string>& langue, std::string_view id);

}  // namespace kavelo::app
