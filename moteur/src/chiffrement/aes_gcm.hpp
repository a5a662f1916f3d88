#pragma once
// The one AES-256-GCM seal and open of the program, with the caller's key,
// nonce and associated data: the encrypted files and every sealed format of
// the local network go through it. The tag is checked in constant time, and
// a failed opening leaves no plaintext behind.

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "erreur.hpp"

struct evp_cipher_ctx_st;

namespace kavelo::moteur {

inline constexpr std::size_t kTailleNonceGcm = 12;
inline constexpr std::size_t kTailleTagGcm = 16;

// Encrypts `texte` in place and writes the tag; "chiffrement impossible".
Resultat<void> sceller_aes_gcm(std::span<const std::uint8_t, 32> cle,
                               std::span<const std::uint8_t, kTailleNonceGcm> nonce,
                               std::span<const std::uint8_t> associees,
                               std::span<std::uint8_t> texte,
                               std::span<std::uint8_t, kTailleTagGcm> tag);

// Decrypts `texte` in place; false, with `texte` wiped, when the tag does
// not match (or the cipher fails).
bool ouvrir_aes_gcm(std::span<const std::uint8_t, 32> cle,
                    std::span<const std::uint8_t, kTailleNonceGcm> nonce,
                    std::span<const std::uint8_t> associees, std::span<std::uint8_t> texte,
                    std::span<const std::uint8_t, kTailleTagGcm> tag);

// The same opening fed a piece at a time, for a body read as it arrives:
// each piece is decrypted in place at once, and only `finir` says whether
// the whole authenticates. Until then the plaintext may serve a first check
// of its shape, to drop early what cannot be; nothing else.
class OuvertureGcm {
 public:
  OuvertureGcm(std::span<const std::uint8_t, 32> cle,
               std::span<const std::uint8_t, kTailleNonceGcm> nonce,
               std::span<const std::uint8_t> associees);
  ~OuvertureGcm();
  OuvertureGcm(const OuvertureGcm&) = delete;
  OuvertureGcm& operator=(const OuvertureGcm&) = delete;

  // False when the cipher fails (then and after).
  bool ajouter(std::span<std::uint8_t> morceau);
  // Whether everything given authenticates under `tag`; checked once.
  bool finir(std::span<const std::uint8_t, kTailleTagGcm> tag);

 private:
  struct Liberer {
    void operator()(evp_cipher_ctx_st* c) const;
  };
  std::unique_ptr<evp_cipher_ctx_st, Liberer> ctx_;
  bool valide_ = false;
};

// The nonce of the sealed local-network formats: 4 zero bytes, then the
// counter in 8 bytes, most significant first.
std::array<std::uint8_t, kTailleNonceGcm> nonce_compteur(std::uint64_t compteur);

}  // namespace kavelo::moteur
