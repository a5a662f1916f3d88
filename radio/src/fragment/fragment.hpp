#pragma once
// Radio frames: a payload of up to 231 bytes travels whole; a longer one is
// cut into at most 32 fragments of 227 bytes that the receiver puts back
// together per sender and message id. No clock: the time is passed in.

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "erreur.hpp"
#include "message/primitives.hpp"

namespace kavelo::radio {

inline constexpr std::size_t kMaxEntier = 231;
inline constexpr std::size_t kDonneesMorceau = 227;
inline constexpr std::size_t kMaxMorceaux = 32;
inline constexpr std::size_t kMaxTrame = 233;
inline constexpr std::uint64_t kDelaiReassemblageMs = 600'000;
// A stranger inventing senders and ids could otherwise open entries without
// end for ten minutes.
inline constexpr std::size_t kMaxEntreesParEmetteur = 8;
inline constexpr std::size_t kMaxEntrees = 256;

Resultat<std::vector<Octets>> fragmenter_message(VueOctets charge, std::uint16_t id_message);
Octets entete_fragment(std::uint16_t id_message, std::uint8_t nombre, std::uint8_t index,
                       VueOctets donnees);

struct EntreeReassemblage {
  std::vector<std::optional<Octets>> morceaux;
  std::uint64_t cree_le_ms = 0;
  std::uint64_t ordre = 0;  // order of creation, to find a sender's oldest entry
};

struct Reassembleur {
  std::map<std::pair<std::uint32_t, std::uint16_t>, EntreeReassemblage> entrees;
  std::uint64_t delai_ms = kDelaiReassemblageMs;
  std::uint64_t prochain_ordre = 0;
};

// A complete payload, nothing yet (a fragment was kept), or an error text.
Resultat<std::optional<Octets>> reassembler_radio(Reassembleur& table, std::uint32_t emetteur,
                                                  VueOctets trame, std::uint64_t maintenant_ms);

}  // namespace kavelo::radio
