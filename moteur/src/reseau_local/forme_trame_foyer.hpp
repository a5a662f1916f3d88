#pragma once
// What the first bytes of a household frame, decrypted before its tag could
// be checked, say of its shape: a peer that does not hold the household key
// sends bytes that open to noise, and noise breaks the layouts of the
// summary and the batches within a few bytes. So such a frame is dropped
// after a few hundred bytes, long before a 48 MiB one is read whole; and
// whatever the reader ignores (after a summary's entries, an error's text,
// a Fin's kind byte) need not be kept at all. The verdict is a first check:
// only the tag, once the whole frame is read, says the frame is genuine.

#include <cstddef>
#include <cstdint>
#include <span>

namespace kavelo::moteur::reseau_local {

struct FormeTrameFoyer {
  enum class Etat {
    Possible,    // nothing against it so far
    Impossible,  // no frame of a peer with the key begins so
    Finie,       // its meaning ends at `fin`: the rest is read past
  };
  Etat etat = Etat::Possible;
  std::size_t fin = 0;
};

// `debut`: the first plaintext bytes of a frame (its kind byte first), fewer
// than `total`, the plaintext's whole length from its length field.
FormeTrameFoyer forme_trame_foyer(std::span<const std::uint8_t> debut, std::size_t total);

}  // namespace kavelo::moteur::reseau_local
