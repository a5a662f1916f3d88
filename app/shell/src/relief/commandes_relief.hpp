#pragma once
// The terrain commands over the elevation store (contour lines, viewshed,
// radio links and coverage, the altitude of a point), the `relief` scheme
// that serves elevation tiles to the map, and the altitude lookup handed to
// the crisis-plan checks.

#include "coquille.hpp"
#include "commandes/requete.hpp"
#include "plan_crise/couches_risque.hpp"

namespace kavelo::app {

void lancer_courbes_niveau_carte(RequetePage requete);
void lancer_vue_depuis_point(RequetePage requete);
void lancer_liaisons_radio(RequetePage requete);
void lancer_couverture_radio(RequetePage requete);
void altitude_point(RequetePage requete);

// Renders on the blocking pool; the delivering thread returns at once.
void servir_relief(plateforme::RequeteSchema requete, plateforme::RepondeurSchema repondeur);

// A lookup through a reader of the registered store; empty when none is registered.
moteur::RechercheAltitude recherche_altitude_relief();

}  // namespace kavelo::app
