#pragma once
// The local Wi-Fi switch of the radio station: saved in the settings, then
// handed to every station link through the shared flag.

#include <functional>

#include "commandes/requete.hpp"
#include "erreur.hpp"
#include "poste_radio/etat_radio.hpp"

namespace kavelo::app {

// Saves `actif` with `sauver`; only once it is saved does the flag change.
Resultat<void> appliquer_wifi_local(moteur::poste_radio::EtatRadio& radio, bool actif,
                                    const std::function<Resultat<void>(bool)>& sauver);

void regler_wifi_local(RequetePage requete);

}  // namespace kavelo::app
