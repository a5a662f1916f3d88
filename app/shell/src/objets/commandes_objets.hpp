#pragma once
// Commands on the household's objects: listing, saving, moving, withdrawing,
// go-bags, the catalogue and per-genre settings, photos, access data and
// targets per place.

#include "base/etat_foyer.hpp"
#include "commandes/requete.hpp"

namespace kavelo::app {

void objets(RequetePage requete, moteur::EtatFoyer& foyer);
void enregistrer_objet(RequetePage requete, moteur::EtatFoyer& foyer);
void deplacer_objet(RequetePage requete, moteur::EtatFoyer& foyer);
void retirer_objet(RequetePage requete, moteur::EtatFoyer& foyer);
void remettre_objet(RequetePage requete, moteur::EtatFoyer& foyer);
void ranger_objet_dans_sac(RequetePage requete, moteur::EtatFoyer& foyer);
// Constant data: no household state.
void catalogue_objets(RequetePage requete);
void reglages_objets(RequetePage requete, moteur::EtatFoyer& foyer);
void regler_objet(RequetePage requete, moteur::EtatFoyer& foyer);
// The photo travels as raw bytes both ways; `definir_photo_objet` names its
// object in the header `objet-id`.
void photo_objet(RequetePage requete, moteur::EtatFoyer& foyer);
void definir_photo_objet(RequetePage requete, moteur::EtatFoyer& foyer);
void supprimer_photo_objet(RequetePage requete, moteur::EtatFoyer& foyer);
void acces_objet(RequetePage requete, moteur::EtatFoyer& foyer);
void enregistrer_acces_objet(RequetePage requete, moteur::EtatFoyer& foyer);
void objectifs_objets(RequetePage requete, moteur::EtatFoyer& foyer);
void definir_objectif(RequetePage requete, moteur::EtatFoyer& foyer);
void objectifs_manquants(RequetePage requete, moteur::EtatFoyer& foyer);

}  // namespace kavelo::app
