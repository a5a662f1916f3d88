#pragma once
// The vault record `coffre.json`: how the 32-byte vault key is protected and
// what is needed to get it back, never the key itself. Also the code seal:
// the key encrypted (AES-256-GCM) under a key derived from the lock code
// (Argon2id).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "erreur.hpp"
#include "fichier_atomique.hpp"
#include "secret.hpp"

namespace kavelo::moteur {

enum class NiveauProtection : std::uint8_t {
  Code = 0,          // sealed under a key derived from the lock code
  CodeKeystore = 1,  // a code seal further wrapped by a phone's hardware key
  Keystore = 2,      // wrapped by a phone's hardware key, no code
  Trousseau = 3,     // held by the operating system's credential store
  Fichier = 4,       // held in the key file `coffre.cle`
};
// The protection kind as a number, 255 when none is known.
inline constexpr std::uint8_t kProtectionInconnue = 255;

std::string_view nom_protection(NiveauProtection protection);
std::optional<NiveauProtection> protection_par_nom(std::string_view nom);

struct Scelle {
  NiveauProtection protection = NiveauProtection::Code;
  std::optional<std::string> sel;  // code seals: base64 of the 16-byte salt
  std::uint32_t memoire_kib = 0;
  std::uint32_t passes = 0;
  std::optional<std::string> enveloppe;  // code seals: base64 of nonce, ciphertext, tag
};

struct Enregistre {
  std::uint32_t version = 1;
  std::string identifiant;
  Scelle scelle;
  std::optional<Scelle> precedent;  // the seal before the last re-sealing
  std::optional<std::string> biometrie;
};

inline constexpr std::string_view kFichierCoffre = "coffre.json";
// The associated data of every code envelope (21 bytes).
inline constexpr std::string_view kLabelCodeCoffre = "kavelo-coffre-code-v1";
inline constexpr std::size_t kTailleEnveloppeMin = 12 + 16;
// Argon2id parameters of every code seal made here.
inline constexpr std::uint32_t kMemoireScelleKib = 19456;
inline constexpr std::uint32_t kPassesScelle = 2;

// Reads `coffre.json` of the folder; none when the file does not exist.
Resultat<std::optional<Enregistre>> lire_enregistre(const std::filesystem::path& dossier);
// Writes `coffre.json` atomically (pretty JSON, two spaces, no final line feed).
Resultat<void> ecrire_enregistre(const std::filesystem::path& dossier,
                                 const Enregistre& enregistre);
std::string texte_enregistre(const Enregistre& enregistre);

// The sealing key of a code: Argon2id over the trimmed code.
Resultat<Cle32> deriver_cle_code(std::string_view code, std::span<const std::uint8_t> sel,
                                 std::uint32_t memoire_kib, std::uint32_t passes);
Resultat<Scelle> sceller_par_code(const Cle32& cle, std::string_view code);
Resultat<Cle32> desceller_par_code(const Scelle& scelle, std::optional<std::string_view> code);

// Base64 with either alphabet, with or without "=" padding. The decoder
// takes only the canonical text of its engine: no character outside the
// alphabet, padding exactly where the engine has it, unused bits zero.
enum class AlphabetBase64 { Standard, Url };
struct MoteurBase64 {
  AlphabetBase64 alphabet = AlphabetBase64::Standard;
  bool remplissage = true;
};
inline constexpr MoteurBase64 kBase64Standard{AlphabetBase64::Standard, true};
// The household key and the pairing links: "-" and "_", no padding.
inline constexpr MoteurBase64 kBase64Url{AlphabetBase64::Url, false};
std::string encoder_base64(std::span<const std::uint8_t> octets,
                           MoteurBase64 moteur = kBase64Standard);
Resultat<Octets> decoder_base64(std::string_view texte, MoteurBase64 moteur = kBase64Standard);

}  // namespace kavelo::moteur
