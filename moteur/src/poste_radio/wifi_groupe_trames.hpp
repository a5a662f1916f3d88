#pragma once
// What a terminal does with one frame of the radio group's Wi-Fi, once its
// datagram opened: the challenge that admits a session salt before anything
// else it sends counts, the registration of a terminal by its presence, the
// radio payloads and their acknowledgements, and the reassembly of a frame
// sent in parts. What it leaves for the station goes in the session's events.

#include <cstdint>
#include <functional>
#include <utility>

#include "poste_radio/poste.hpp"
#include "poste_radio/wifi_groupe_session.hpp"

namespace kavelo::moteur::poste_radio {

inline constexpr std::uint64_t kIntervalleDefiMs = 1000;
inline constexpr std::size_t kNumerosVusMax = 256;
// Open series of parts kept per salt: a ninth drops the oldest.
inline constexpr std::size_t kSeriesOuvertesMax = 8;
// Registered terminals: a 257th is not registered.
inline constexpr std::size_t kPairsInscritsMax = 256;

inline constexpr std::uint64_t kMarqueInventaireMs = 10000;
inline constexpr std::uint64_t kMarquePositionsMs = 60000;

// The station's side: its record (read only; what it takes comes back as
// events), and the random source of the challenges (the system's when empty).
struct ContexteTrames {
  const Poste* poste = nullptr;
  SourceAleaWifi alea;
};

// The station's summary (objects, messages), computed at most once a step.
std::pair<std::uint64_t, std::uint64_t> calculer_sommaire_wifi(SessionWifiGroupe& session, const Poste& poste);

void defier_pair(SessionWifiGroupe& session, const SelSession& sel, std::uint64_t maintenant_ms,
                 const ContexteTrames& contexte);

void traiter_trame_wifi(SessionWifiGroupe& session, const SelSession& sel, std::uint32_t noeud,
                        const radio::AdresseSocket& adresse, std::uint64_t compteur, radio::TrameWifiGroupe trame,
                        std::uint64_t maintenant_ms, const ContexteTrames& contexte);

}  // namespace kavelo::moteur::poste_radio
