#pragma once
// The mesh module's serial line: each protobuf message travels behind
// 0x94 0xC3 and its 16-bit big-endian length, at most 512 bytes, in both
// directions. Pure: bytes in, frames out, no input or output.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "erreur.hpp"
#include "message/primitives.hpp"

namespace kavelo::radio {

inline constexpr std::size_t kMaxMessageSerie = 512;
inline constexpr std::uint8_t kMagieSerie1 = 0x94;
inline constexpr std::uint8_t kMagieSerie2 = 0xC3;
// Written once after opening, before any frame: it wakes the module's line.
inline constexpr std::size_t kLongueurReveil = 32;

// The frame of one message, header and body in one buffer; a message over
// 512 bytes is refused with "message de {} octets, au-delà des {} octets admis".
Resultat<Octets> encadrer_message_serie(VueOctets message);

// The bytes read and not yet framed. After each `ajouter` it holds at most
// one incomplete frame, or a lone 0x94 that may start the next header.
class LecteurTramesSerie {
 public:
  // Appends what was read and moves every complete frame's message, in
  // order, to the end of `messages`; noise is dropped.
  void ajouter(VueOctets lus, std::vector<Octets>& messages);
  std::size_t en_attente() const { return tampon_.size(); }

 private:
  Octets tampon_;
};

}  // namespace kavelo::radio
