#pragma once
// The position of this terminal: the GPS receiver's reader thread, the
// device position the page reports, and the commands that show them.

#include <memory>
#include <string>

#include "commandes/requete.hpp"
#include "erreur.hpp"
#include "poste_radio/positions.hpp"

namespace kavelo::app {

struct Localisation {
  std::shared_ptr<moteur::poste_radio::EtatPositions> positions =
      std::make_shared<moteur::poste_radio::EtatPositions>();
  std::shared_ptr<moteur::poste_radio::LecteurGps> lecteur =
      std::make_shared<moteur::poste_radio::LecteurGps>();
};

// The device path of a configured port: a name without "/" lies in /dev.
std::string chemin_port_gps(const std::string& port);

// Starts, restarts or stops the reader so that it reads `port` (trimmed;
// empty: no reader). The same port with a running reader changes nothing.
// A thread the system refuses is the failure; no reader then runs.
[[nodiscard]] Resultat<void> relancer_lecteur_gps(Localisation& localisation, const std::string& port);

// The exit's step: the reader taken out, told to stop and waited for.
void arreter_lecteur_gps(Localisation& localisation);

void etat_localisation(RequetePage requete);
void signaler_position_appareil(RequetePage requete);

}  // namespace kavelo::app
