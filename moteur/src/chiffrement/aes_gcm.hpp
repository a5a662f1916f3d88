#pragma once
// The one AES-256-GCM seal and open of the program, with the caller's key,
// nonce and associated data: the encrypted files and every sealed format of
// the local network go through it. The tag is checked in constant time, and
// a failed opening leaves no plaintext behind.

#include <array>
#include <cstdint>
#include <span>

#include "erreur.hpp"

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

// The nonce of the sealed local-network formats: 4 zero bytes, then the
// counter in 8 bytes, most significant first.
std::array<std::uint8_t, kTailleNonceGcm> nonce_compteur(std::uint64_t compteur);

}  // namespace kavelo::moteur
