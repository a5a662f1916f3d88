#pragma once
// Keys derived from the vault key, the encrypted file format and the file
// operations that go with it (atomic writes, protected reads, secure deletion).
//
// Encrypted file: "KAVELO-CHIFFRE-1\n" (17 bytes, also the cipher's associated
// data), a 12-byte nonce, the AES-256-GCM ciphertext, the 16-byte tag.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "erreur.hpp"
#include "source_octets.hpp"
#include "fichier_atomique.hpp"
#include "secret.hpp"

namespace kavelo::moteur {

inline constexpr std::string_view kLigneMagique = "KAVELO-CHIFFRE-1\n";
inline constexpr std::size_t kTailleNonce = 12;
inline constexpr std::size_t kTailleEtiquette = 16;
inline constexpr std::size_t kEnTeteChiffre = 17 + kTailleNonce;
inline constexpr std::uintmax_t kPlafondEcrasement = 64ull * 1024 * 1024;

// Fixed labels, one per use of the vault key. They must never change once
// household data exist: every database and file depends on them.
inline constexpr std::string_view kLabelBase = "kavelo-base-foyer-1";   // 19 bytes
inline constexpr std::string_view kLabelFichiers = "kavelo-fichiers-v1";  // 18 bytes

// HKDF-SHA256 (RFC 5869) with any salt, input key, info and output length.
Resultat<Octets> deriver_cle_hkdf(std::span<const std::uint8_t> sel,
                                  std::span<const std::uint8_t> cle,
                                  std::span<const std::uint8_t> info, std::size_t longueur);

// The 32-byte subkey of one use of the vault key (fixed salt "gimtaw").
Cle32 deriver_cle_coffre(const Cle32& cle_coffre, std::string_view label);

// The SQLite key text x'<64 upper-case hex digits>' for the vault key.
TexteSecret cle_base_sqlcipher(const Cle32& cle_coffre);

// The AES-256-GCM key of the encrypted file format.
Cle32 cle_fichiers(const Cle32& cle_coffre);

Resultat<Octets> chiffrer_contenu(const Cle32& cle_coffre, std::span<const std::uint8_t> contenu);
Resultat<Octets> dechiffrer_contenu(const Cle32& cle_coffre, std::span<const std::uint8_t> fichier);

// Writes atomically; encrypted when a key is given.
Resultat<void> ecrire_fichier_atomique(const std::filesystem::path& chemin,
                                       std::span<const std::uint8_t> contenu,
                                       const Cle32* cle_coffre);
// The same, leaving the folder for the caller to flush once after a batch.
Resultat<void> ecrire_fichier_atomique_sans_synchro_dossier(const std::filesystem::path& chemin,
                                                            std::span<const std::uint8_t> contenu,
                                                            const Cle32* cle_coffre);

// The same file as ecrire_fichier_atomique writes, its content read piece by
// piece from `source`, never held whole; encrypted when a key is given.
Resultat<void> ecrire_fichier_atomique_depuis(const std::filesystem::path& chemin, const SourceOctets& source,
                                              const Cle32* cle_coffre);

// None when the file does not exist; the plain content otherwise.
Resultat<std::optional<Octets>> lire_fichier_protege(const std::filesystem::path& chemin,
                                                     const Cle32* cle_coffre);

// True when the file begins with the magic line, or does not exist at all.
bool fichier_est_chiffre(const std::filesystem::path& chemin);

// Encrypts a plain file in place, safe against a crash at any point.
// True when something was encrypted (or an interrupted run completed).
Resultat<bool> chiffrer_fichier_en_place(const std::filesystem::path& chemin, const Cle32& cle_coffre);

Resultat<void> effacer_fichier_surement(const std::filesystem::path& chemin);
Resultat<void> ecraser_de_zeros(const std::filesystem::path& chemin);
Resultat<void> supprimer_fichier(const std::filesystem::path& chemin);

bool commence_par_ligne_magique(std::span<const std::uint8_t> contenu);

// Random bytes from the operating system's generator, with /dev/urandom as
// the second source; false when neither gives them.
bool tirer_aleatoire(std::uint8_t* sortie, std::size_t taille);

}  // namespace kavelo::moteur
