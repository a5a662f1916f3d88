#pragma once
// Commands on the household's members, their photos and their avatars.

#include "base/etat_foyer.hpp"
#include "commandes/requete.hpp"

namespace kavelo::app {

void membres(RequetePage requete, moteur::EtatFoyer& foyer);
void enregistrer_membre(RequetePage requete, moteur::EtatFoyer& foyer);
void supprimer_membre(RequetePage requete, moteur::EtatFoyer& foyer);

// The photo travels as raw bytes both ways; `definir_photo_membre` names its
// member in the header `membre-id`.
void photo_membre(RequetePage requete, moteur::EtatFoyer& foyer);
void definir_photo_membre(RequetePage requete, moteur::EtatFoyer& foyer);
void supprimer_photo_membre(RequetePage requete, moteur::EtatFoyer& foyer);

void avatars(RequetePage requete, moteur::EtatFoyer& foyer);
void definir_avatar(RequetePage requete, moteur::EtatFoyer& foyer);

}  // namespace kavelo::app
