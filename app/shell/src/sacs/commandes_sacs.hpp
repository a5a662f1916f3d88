#pragma once
// Commands on the members' grab bags: single articles, the bag's state, its
// recommended list, its carrier, its volume and its last check.

#include "base/etat_foyer.hpp"
#include "commandes/requete.hpp"

namespace kavelo::app {

void enregistrer_article_sac(RequetePage requete, moteur::EtatFoyer& foyer);
void supprimer_article_sac(RequetePage requete, moteur::EtatFoyer& foyer);

// The bag state, or null for an unknown member or a light bag asked for a
// member who is not an adult. Answered inside the dispatcher.
void sac(RequetePage requete, moteur::EtatFoyer& foyer);

void remplir_liste_de_depart(RequetePage requete, moteur::EtatFoyer& foyer);
void liste_conseillee_sac(RequetePage requete, moteur::EtatFoyer& foyer);
void definir_porteur(RequetePage requete, moteur::EtatFoyer& foyer);
void definir_volume_sac(RequetePage requete, moteur::EtatFoyer& foyer);
void marquer_sac_verifie(RequetePage requete, moteur::EtatFoyer& foyer);

}  // namespace kavelo::app
