#pragma once
// Where the things a few typed words designate are kept, as the page asks.

#include "base/etat_foyer.hpp"
#include "commandes/requete.hpp"

namespace kavelo::app {

// {texte}: the designated things as short texts, best first, at most 20.
void objets_designes(RequetePage requete, moteur::EtatFoyer& foyer);

}  // namespace kavelo::app
