#pragma once
// The home screen's figures and the place screen's analysis, both started on
// the task pool: each runs the dwelling reviews with the map data of the data
// directory, read before the household lock is taken.

#include "commandes/requete.hpp"

namespace kavelo::app {

// No argument. A read: while the vault is locked it answers the empty
// household.
void lancer_etat_general(RequetePage requete);

// Argument `habitationId`.
void lancer_analyser_habitation(RequetePage requete);

// Plugs in every source of the dashboard's figures whose domain is built.
void brancher_sources_etat_general();

}  // namespace kavelo::app
