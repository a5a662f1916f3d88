#pragma once
// The radio station's page commands: connecting and disconnecting (on the
// blocking pool), the station's state and the last messages of its journal.

#include "commandes/requete.hpp"

namespace kavelo::app {

void lancer_connecter_radio(RequetePage requete);
void lancer_deconnecter_radio(RequetePage requete);
void etat_radio(RequetePage requete);
void messages_radio(RequetePage requete);

}  // namespace kavelo::app
