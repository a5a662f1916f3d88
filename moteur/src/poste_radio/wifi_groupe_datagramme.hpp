#pragma once
// The radio group's datagrams on the local Wi-Fi, as bytes: the group's
// identifier and each session salt's key, both derived from the group key;
// the "KVW" datagram (magic, group identifier, the sender's session salt,
// a counter, then the sender's node number and one frame sealed with
// AES-256-GCM, the 36 header bytes as associated data); the replay window
// kept for each salt; and the cutting of a frame too long for one
// datagram into parts.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "erreur.hpp"
#include "message/trame_wifi.hpp"
#include "secret.hpp"

namespace kavelo::moteur::poste_radio {

using IdentifiantGroupe = std::array<std::uint8_t, 8>;
using SelSession = std::array<std::uint8_t, 16>;

inline constexpr std::uint16_t kPortWifiGroupe = 48868;
inline constexpr std::size_t kCleGroupeMin = 16;
inline constexpr std::size_t kEnTeteWifi = 36;
inline constexpr std::size_t kSurcoutWifi = kEnTeteWifi + 16;  // header and tag
// The largest frame encoding sent whole, and the size of each part beyond it.
inline constexpr std::size_t kTrameEntiereMax = 1196;
inline constexpr std::size_t kTailleMorceau = 1168;
inline constexpr std::size_t kMorceauxMax = 64;

IdentifiantGroupe deriver_identifiant_groupe(std::span<const std::uint8_t> cle_groupe);
Cle32 deriver_cle_session_wifi(std::span<const std::uint8_t> cle_groupe, const SelSession& sel);

struct EnTeteWifi {
  IdentifiantGroupe groupe{};
  SelSession sel{};
  std::uint64_t compteur = 0;
};

// The datagram of `clair` (node number and frame encoding) under `cle`:
// header, ciphertext, tag, `clair` + 52 bytes.
Resultat<radio::Octets> sceller_datagramme_wifi(const Cle32& cle, const EnTeteWifi& entete,
                                                std::span<const std::uint8_t> clair);
// The header of a datagram long enough to be one and carrying the magic.
std::optional<EnTeteWifi> lire_entete_wifi(std::span<const std::uint8_t> datagramme);
// The first 12 bytes of every datagram of the group: the magic, then the
// group's identifier.
std::array<std::uint8_t, 12> debut_datagramme_wifi(const IdentifiantGroupe& groupe);
// The plaintext when the tag matches; nothing, and no plaintext left, else.
std::optional<SecretVariable> ouvrir_datagramme_wifi(const Cle32& cle,
                                                     std::span<const std::uint8_t> datagramme);

// One salt's counters seen: nothing at or below `plancher`, and of the 64
// counters up to `plus_haut`, those whose bit in `vus` (bit i for
// `plus_haut` - i) is clear.
struct FenetreRejeu {
  std::uint64_t plancher = 0;
  std::uint64_t plus_haut = 0;
  std::uint64_t vus = 0;
  bool accepte(std::uint64_t compteur) const;
  // After the datagram of `compteur` opened and decoded.
  void noter(std::uint64_t compteur);
};

// The frame encoding whole (at most 1196 bytes), or its parts of 1168
// bytes under series `serie`; "trame Wi-Fi de {} octets, trop longue"
// beyond 64 parts.
Resultat<std::vector<radio::Octets>> decouper_trame_wifi(const radio::Octets& encodage, std::uint16_t serie);

}  // namespace kavelo::moteur::poste_radio
