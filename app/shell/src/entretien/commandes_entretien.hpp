#pragma once
// Commands of the upkeep plan, the gestures done with their certificates,
// and the car log.

#include "base/etat_foyer.hpp"
#include "commandes/requete.hpp"

namespace kavelo::app {

void plan_entretien(RequetePage requete, moteur::EtatFoyer& foyer);
void noter_entretien(RequetePage requete, moteur::EtatFoyer& foyer);
void entretiens_faits(RequetePage requete, moteur::EtatFoyer& foyer);

// The certificate travels as raw bytes both ways; `joindre_attestation`
// names its record in the header `entretien-id`.
void joindre_attestation(RequetePage requete, moteur::EtatFoyer& foyer);
void attestation_entretien(RequetePage requete, moteur::EtatFoyer& foyer);

void suivi_voiture(RequetePage requete, moteur::EtatFoyer& foyer);
void noter_releve_km(RequetePage requete, moteur::EtatFoyer& foyer);
void supprimer_releve_km(RequetePage requete, moteur::EtatFoyer& foyer);
void regler_vidange_km(RequetePage requete, moteur::EtatFoyer& foyer);

}  // namespace kavelo::app
