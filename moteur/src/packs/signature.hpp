#pragma once
// The detached signature of a manifest (`manifeste-tembra.sig`): 64 raw bytes,
// or the same written as 128 hexadecimal digits, over the manifest's bytes
// exactly as stored. Checked against a list of trusted signers given by the
// caller, in its order.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "erreur.hpp"

namespace kavelo::moteur::packs {

// A signature file longer than this is unreadable without being read further.
inline constexpr std::size_t kTailleMaxSignature = 4096;

struct Signataire {
  std::string nom;
  std::array<std::uint8_t, 32> cle{};  // Ed25519 public key (RFC 8032 encoding)
};

using SignatureEd25519 = std::array<std::uint8_t, 64>;

// The signature a file's bytes hold, in either form; none when they hold
// none ("signature illisible").
std::optional<SignatureEd25519> decoder_signature(std::span<const std::uint8_t> contenu);

// The signature file of a folder, read up to the cap and one byte more;
// none when it cannot be read (missing, refused, a folder).
std::optional<std::vector<std::uint8_t>> lire_fichier_signature(const std::filesystem::path& dossier);

// The outcome for a signature file's bytes (none: no file): none when
// unsigned, the first signer whose key verifies, or the failure "signature
// illisible" or "signature invalide".
Resultat<std::optional<std::string>> verifier_signature_octets(
    const std::optional<std::vector<std::uint8_t>>& signature, std::span<const std::uint8_t> manifeste,
    std::span<const Signataire> signataires);

// The same, reading `manifeste-tembra.sig` of the folder. The manifest's
// bytes are the caller's own reading, never read again here.
Resultat<std::optional<std::string>> verifier_signature_manifeste(const std::filesystem::path& dossier,
                                                                 std::span<const std::uint8_t> manifeste,
                                                                 std::span<const Signataire> signataires);

// A public key written as 64 hexadecimal digits; none otherwise.
std::optional<std::array<std::uint8_t, 32>> lire_cle_publique_hex(std::string_view texte);

}  // namespace kavelo::moteur::packs
