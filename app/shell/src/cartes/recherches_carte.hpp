#pragma once
// The searches over the map databases of the data directory: places,
// addresses, UK postcodes and councils, and the description of a point.
// Each is asynchronous: its starter moves the call onto the task pool.

#include "commandes/requete.hpp"

namespace kavelo::app {

void lancer_rechercher_lieux(RequetePage requete);
void lancer_rechercher_adresses(RequetePage requete);
void lancer_decrire_position(RequetePage requete);
void lancer_chercher_code_postal_uk(RequetePage requete);
void lancer_conseil_au_point(RequetePage requete);

}  // namespace kavelo::app
