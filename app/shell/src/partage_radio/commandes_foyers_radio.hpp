#pragma once
// The household sheet shared with the radio group, and the group's sheets.

#include "commandes/requete.hpp"

namespace kavelo::app {

void partager_foyer_radio(RequetePage requete);
void foyers_radio(RequetePage requete);

}  // namespace kavelo::app
