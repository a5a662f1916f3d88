#pragma once
// Keeping the windows out of screen captures: the setting `masquer_ecran`
// when the user has set it, else exactly when a lock code is set. Applied
// once at start-up on a thread of its own, and on the page's request.

#include <thread>

#include "commandes/requete.hpp"
#include "erreur.hpp"

namespace kavelo::plateforme {
class Coquille;
}

namespace kavelo::app {

// The choice applied to every window of `application` (null: the application
// is not ready), or the first window's failure.
Resultat<bool> appliquer_masquage_ecran(plateforme::Coquille* application);

// Page command appliquer_masquage_ecran: on the task pool, answers the
// boolean applied or the failure text.
void appliquer_masquage_ecran(RequetePage requete);

// The start-up thread: one run, a failure printed as "masquage de l'écran : …".
struct MasquageDemarrage {
  std::jthread fil;
};
[[nodiscard]] Resultat<void> lancer_masquage_demarrage(MasquageDemarrage& masquage);

}  // namespace kavelo::app
