#pragma once
// What the transfer server answers from on this terminal: the terminals of
// the local Wi-Fi group (from the radio snapshot it is given), this
// terminal's file offers with their `pour`, their sealed contents, and the
// delivery table that `etat_partage` shows as `remises`.

#include <functional>
#include <memory>

#include "partage/etat_partage.hpp"
#include "partage/vues_partage.hpp"
#include "reseau_local/session_transfert.hpp"

namespace kavelo::app {

// Is this IP (no port) and node a terminal seen on the local Wi-Fi group.
using TerminalConnu = std::function<bool(const radio::AdresseIp& ip, std::uint32_t noeud)>;

// Over a weak reference: once the sharing state is gone, nothing is served.
std::shared_ptr<moteur::reseau_local::SourceOffres> creer_source_offres(std::weak_ptr<EtatPartage> etat,
                                                                        TerminalConnu terminal_connu);

// An offer's deliveries, for the view, the nodes in order and their
// callsigns left to the caller. The caller holds `interne`.
std::vector<moteur::partage::RemiseVue> collecter_remises(const EtatPartage& etat, const std::string& offre);

}  // namespace kavelo::app
