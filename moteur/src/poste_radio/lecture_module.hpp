#pragma once
// The module's side of one pass, before the station record is touched: the
// read of what the module sent, each FromRadio message turned into facts of
// the pass, and the private-port packets put back together and decoded.

#include <cstdint>
#include <vector>

#include "erreur.hpp"
#include "poste_radio/etat_module.hpp"

namespace kavelo::moteur::poste_radio {

// Reads when the module announced data, after a write, or every 20th pass,
// at most the transport's share of messages; a read error ends the loop.
Resultat<std::vector<Octets>> lire_module(EtatModule& etat);

// One FromRadio message: the session and the pass's events change, private
// packets are kept. An unreadable message is dropped; the error is a write
// that failed (the set-up after a passkey, the request after a reboot).
Resultat<void> traiter_depuis_module(EtatModule& etat, VueOctets message,
                                     std::vector<PaquetPrive>& paquets);

// Each packet to the reassembly, each complete payload decoded; what cannot
// be put together or read counts in `rejetees`.
std::vector<RecuRadio> reassembler_paquets(EtatModule& etat, std::vector<PaquetPrive>& paquets,
                                           std::uint64_t maintenant_ms, std::uint64_t& rejetees);

}  // namespace kavelo::moteur::poste_radio
