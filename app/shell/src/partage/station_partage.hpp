#pragma once
// The sharing station's thread: every 250 ms, a snapshot of the radio side
// (the group key, the link, the local Wi-Fi group, the own node and the
// group's terminals); the transfer server started while the group is
// usable, stopped when it is not or its key or node changed, a failed start
// tried again after 30 s; the page told when the server's state changes.
// Polling the other terminals and downloading are not part of it yet.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "partage/etat_partage.hpp"
#include "poste_radio/etat_radio.hpp"

namespace kavelo::app {

struct TerminalInstantanePartage {
  std::string nom;
  radio::AdresseIp ip;
  std::uint32_t noeud = 0;
};

// What one cycle reads of the radio side; none when sharing is inactive.
struct InstantanePartage {
  radio::Octets cle;
  std::uint32_t noeud = 0;
  std::vector<TerminalInstantanePartage> terminaux;
  radio::AdresseSocket ecoute;
};
std::optional<InstantanePartage> lire_instantane_radio(moteur::poste_radio::EtatRadio& radio);

// One cycle over a snapshot (given apart so that tests can hand any).
void cycle_station_partage(const std::shared_ptr<EtatPartage>& etat, const std::optional<InstantanePartage>& instantane);

// Started once at set-up; ends at the first cycle that sees `arret`, after
// stopping the server. Nobody waits for it. A thread the system refuses
// is a failure naming it.
Resultat<void> lancer_station_partage(std::shared_ptr<EtatPartage> etat,
                                      std::shared_ptr<moteur::poste_radio::EtatRadio> radio);

// Stops the running server (the caller holds `interne`).
void arreter_serveur_partage(EtatPartage& etat);

}  // namespace kavelo::app
