#pragma once
// What a terminal does with one frame of the radio group's Wi-Fi, once its
// datagram opened: the challenge that admits a session salt before anything
// else it sends counts, the registration of a terminal by its presence, the
// radio payloads and their acknowledgements, and the reassembly of a frame
// sent in parts. What it leaves for the station goes in the session's events.

#include <cstdint>
#include <functional>
#include <utility>

#include "poste_radio/wifi_groupe_session.hpp"

namespace kavelo::moteur::poste_radio {

inline constexpr std::uint64_t kIntervalleDefiMs = 1000;
inline constexpr std::size_t kNumerosVusMax = 256;
// Open series of parts kept per salt: a ninth drops the oldest.
inline constexpr std::size_t kSeriesOuvertesMax = 8;

// The station's side: its summary (objects, messages) for a presence, and
// the random source of the challenges (the system's when empty).
struct ContexteTrames {
  std::function<std::pair<std::uint64_t, std::uint64_t>()> sommaire;
  SourceAleaWifi alea;
};

void defier_pair(SessionWifiGroupe& session, const SelSession& sel, std::uint64_t maintenant_ms,
                 const ContexteTrames& contexte);

void traiter_trame_wifi(SessionWifiGroupe& session, const SelSession& sel, std::uint32_t noeud,
                        const radio::AdresseSocket& adresse, std::uint64_t compteur, radio::TrameWifiGroupe trame,
                        std::uint64_t maintenant_ms, const ContexteTrames& contexte);

}  // namespace kavelo::moteur::poste_radio
