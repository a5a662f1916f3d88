#pragma once
// A logbook note dictated or typed in a hurry, tidied by the local model:
// streamed on `auFil`, answered with the numbers the note did not hold.

#include "commandes/requete.hpp"

namespace kavelo::app {

void lancer_rediger_compte_rendu(RequetePage requete);

}  // namespace kavelo::app
