#pragma once
// The sealed frame of the file-transfer sessions between terminals of one
// radio group: the construction of the household sync's frame, read within
// 16 ≤ L ≤ 66,560, written whole in one write, its failures those of a
// transfer connection (closed, tampered, input/output).

#include <cstdint>
#include <expected>

#include "erreur.hpp"
#include "message/transfert.hpp"
#include "reseau_local/session_scellee.hpp"

namespace kavelo::moteur::reseau_local {

inline constexpr std::uint32_t kTrameTransfertMin = 16;
inline constexpr std::uint32_t kTrameTransfertMax = 66'560;

// The whole frame in one write; "chiffrement impossible", or the system error.
Resultat<void> sceller_trame(SessionScellee& session, VueOctets clair);

// The next frame's plaintext. `echeance`, when given, bounds the whole frame.
std::expected<Octets, radio::ErreurSession> lire_trame_transfert(SessionScellee& session,
                                                                 radio::Echeance echeance = {});

// The session as the source of opened frames that the transfer reader takes.
radio::SourceTrames source_trames(SessionScellee& session, std::chrono::milliseconds par_trame);

}  // namespace kavelo::moteur::reseau_local
