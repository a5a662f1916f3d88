#pragma once
// The garden commands: the French calendar, catalogue and growing area, and
// the United States hardiness zone, calendar and catalogue.

#include "base/etat_foyer.hpp"
#include "commandes/requete.hpp"

namespace kavelo::app {

void catalogue_potager(RequetePage requete);
void calendrier_potager(RequetePage requete);
void surface_potager(RequetePage requete, moteur::EtatFoyer& foyer);
void zone_rusticite(RequetePage requete);
void calendrier_potager_us(RequetePage requete);
void catalogue_potager_us(RequetePage requete, moteur::EtatFoyer& foyer);
// The United Kingdom's fixed answers, and the toxic-plants sheet of the
// household's territory.
void catalogue_potager_uk(RequetePage requete);
void fiche_plantes_toxiques(RequetePage requete, moteur::EtatFoyer& foyer);

}  // namespace kavelo::app
