#pragma once
// The byte primitives every radio format shares: LEB128 varints, zigzag
// varints, little-endian fixed fields and length-prefixed texts. Readers test
// bounds before every read and never allocate from an unchecked length.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "erreur.hpp"

namespace kavelo::radio {

using Octets = std::vector<std::uint8_t>;
using VueOctets = std::span<const std::uint8_t>;

// Bytes being read and the position of the next one.
struct Lecteur {
  VueOctets octets;
  std::size_t position = 0;

  std::size_t restant() const { return octets.size() - position; }
};

inline constexpr const char* kMessageTronque = "message tronqué";

// At most 10 bytes; the tenth contributes only its lowest bit. Fails with
// "varint tronqué" (position left at the end) or "varint trop long".
Resultat<std::uint64_t> lire_varint(Lecteur& lecteur);
// Zigzag varint keeping the low 32 bits.
Resultat<std::int32_t> lire_zigzag(Lecteur& lecteur);
Resultat<std::uint8_t> lire_octet(Lecteur& lecteur);
Resultat<std::uint32_t> lire_u32(Lecteur& lecteur);
// A varint length then that many bytes, with no UTF-8 test.
Resultat<Octets> lire_octets(Lecteur& lecteur);
// A varint length then that many bytes of UTF-8.
Resultat<std::string> lire_bloc_octets(Lecteur& lecteur);
// The bytes left, as UTF-8 text.
Resultat<std::string> lire_reste_texte(Lecteur& lecteur);
// A varint that must fit 32 bits.
Resultat<std::uint32_t> lire_varint_u32(Lecteur& lecteur);

void ecrire_varint(Octets& sortie, std::uint64_t valeur);
// Zigzag of a 64-bit value: a 32-bit value widened, or a difference of two.
void ecrire_zigzag(Octets& sortie, std::int64_t valeur);
void ecrire_u32(Octets& sortie, std::uint32_t valeur);
void ecrire_bloc_octets(Octets& sortie, std::string_view octets);
void ecrire_bloc_octets(Octets& sortie, VueOctets octets);
void ecrire_texte_brut(Octets& sortie, std::string_view texte);

// The error of a text that is not UTF-8, and of a number too large for its field.
Erreur erreur_utf8();
Erreur erreur_hors_limites(std::uint64_t valeur);

// 64-bit FNV-1a, one byte at a time, continuing from `etat`.
inline constexpr std::uint64_t kFnvBase = 0xcbf29ce484222325ULL;
std::uint64_t fnv1a(VueOctets octets, std::uint64_t etat = kFnvBase);

// SipHash-1-3 under a 128-bit key (both halves 0 by default).
std::uint64_t siphash13(VueOctets octets, std::uint64_t k0 = 0, std::uint64_t k1 = 0);

}  // namespace kavelo::radio
