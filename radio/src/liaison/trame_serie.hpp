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

// Whether a whole frame's message is one the module could have sent.
using MessageSerieLisible = bool (*)(VueOctets message);

// The bytes read and not yet framed. After each `ajouter` it holds at most
// one incomplete frame, or a lone 0x94 that may start the next header.
//
// A frame whose message is not readable was a header cut short, or noise
// that looked like one: it is skipped and counted, and the search resumes
// right after its two magic bytes, so that the frames its declared length
// swallowed are still read.
class LecteurTramesSerie {
 public:
  // Every frame is a message.
  LecteurTramesSerie() = default;
  explicit LecteurTramesSerie(MessageSerieLisible lisible) : lisible_(lisible) {}

  // Appends what was read and moves every complete frame's message, in
  // order, to the end of `messages`; noise is dropped.
  void ajouter(VueOctets lus, std::vector<Octets>& messages);
  // The line went quiet with a frame still incomplete: the module writes a
  // frame whole, so the rest will never come. That frame, and any other the
  // held bytes cannot complete, is skipped as above.
  void abandonner_incompletes(std::vector<Octets>& messages);

  std::size_t en_attente() const { return tampon_.size(); }
  // Whether the bytes held start a header whose frame is not complete.
  bool trame_incomplete() const { return tampon_.size() >= 4; }
  // The frames given up since the reader was made.
  std::uint64_t trames_ignorees() const { return ignorees_; }

 private:
  void decouper(std::vector<Octets>& messages, bool ligne_calme);

  MessageSerieLisible lisible_ = nullptr;
  Octets tampon_;
  std::uint64_t ignorees_ = 0;
};

}  // namespace kavelo::radio
