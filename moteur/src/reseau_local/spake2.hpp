#pragma once
// SPAKE2 on the Ed25519 group, the published construction: the pass
// phrase's scalar w from HKDF-SHA256 (empty salt, info "SPAKE2 pw", 48
// bytes read big-endian, modulo the group order); X* = x·G + w·M for side A
// and Y* = y·G + w·N for side B; K = x·(Y* − w·N) or y·(X* − w·M); the key
// SHA-256(SHA-256(pass phrase) ‖ SHA-256(idA) ‖ SHA-256(idB) ‖ X* ‖ Y* ‖ K).
// A message is the side byte 'A' or 'B' and the 32-byte element. Built on
// libsodium's group operations, every result checked.

#include <array>
#include <cstdint>
#include <span>

#include "erreur.hpp"
#include "secret.hpp"

namespace kavelo::moteur::reseau_local {

using MessageSpake2 = std::array<std::uint8_t, 33>;
using Scalaire = OctetsSecrets<32>;  // little-endian, below the group order

enum class CoteSpake2 : std::uint8_t { A = 'A', B = 'B' };

// The scalar of 64 bytes read little-endian, reduced modulo the order.
Scalaire reduire_scalaire(std::span<const std::uint8_t, 64> octets);
// The pass phrase's scalar w.
Scalaire scalaire_phrase(std::span<const std::uint8_t> phrase);

class Spake2 {
 public:
  // One side's start with its secret scalar.
  static Resultat<Spake2> demarrer(CoteSpake2 cote, std::span<const std::uint8_t> phrase,
                                   std::span<const std::uint8_t> identite_a,
                                   std::span<const std::uint8_t> identite_b, const Scalaire& secret);
  const MessageSpake2& message() const { return message_; }
  // The shared key; refused: a message of our own side, an element outside
  // the prime-order group (the identity included), our own message back.
  Resultat<Cle32> finir(std::span<const std::uint8_t> message_pair) const;

 private:
  CoteSpake2 cote_ = CoteSpake2::A;
  SecretVariable phrase_;
  SecretVariable identite_a_;
  SecretVariable identite_b_;
  Scalaire secret_;
  Scalaire w_;
  MessageSpake2 message_{};
};

// The elements M and N (of the seeds "M" and "N"), as 32-byte encodings.
extern const std::array<std::uint8_t, 32> kElementM;
extern const std::array<std::uint8_t, 32> kElementN;

}  // namespace kavelo::moteur::reseau_local
