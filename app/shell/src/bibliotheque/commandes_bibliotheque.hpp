#pragma once
// The library's page commands that need no language model: the document
// list, reading a page, an article or the passages around one, the
// full-text search, and the status of the installed optional components.

#include "commandes/requete.hpp"

namespace kavelo::app {

void documents(RequetePage requete);
void lire_source(RequetePage requete);
void lire_suite(RequetePage requete);
void rechercher_bibliotheque(RequetePage requete);
void statut(RequetePage requete);

}  // namespace kavelo::app
