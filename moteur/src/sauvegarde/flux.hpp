#pragma once
// Pieces that let a backup pass through memory a little at a time: an
// AES-256-GCM message encrypted or decrypted piece by piece, files written
// and read in pieces, and the encrypted file format of the protected folders
// written and read the same way.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "erreur.hpp"
#include "fichier_atomique.hpp"
#include "secret.hpp"

struct evp_cipher_ctx_st;

namespace kavelo::moteur {

inline constexpr std::size_t kTailleMorceau = 1 << 20;

// One AES-256-GCM message with its associated data given at the start.
class FluxGcm {
 public:
  static Resultat<FluxGcm> chiffrer(const Cle32& cle, std::span<const std::uint8_t, 12> nonce,
                                    std::span<const std::uint8_t> associees);
  static Resultat<FluxGcm> dechiffrer(const Cle32& cle, std::span<const std::uint8_t, 12> nonce,
                                      std::span<const std::uint8_t> associees);
  FluxGcm(FluxGcm&&) noexcept;
  FluxGcm& operator=(FluxGcm&&) noexcept;
  ~FluxGcm();

  // `sortie` has room for `entree.size()` bytes; the two may be the same memory.
  bool traiter(std::span<const std::uint8_t> entree, std::uint8_t* sortie);
  bool etiquette(std::span<std::uint8_t, 16> sortie);
  // True only when the tag matches, compared in constant time.
  bool verifier(std::span<const std::uint8_t, 16> etiquette);

 private:
  explicit FluxGcm(evp_cipher_ctx_st* ctx, bool chiffre) : ctx_(ctx), chiffre_(chiffre) {}
  evp_cipher_ctx_st* ctx_ = nullptr;
  bool chiffre_ = true;
};

// A new file written piece by piece (O_EXCL unless `remplacer`), flushed to the
// device before it is closed.
class FichierEcrit {
 public:
  static Resultat<FichierEcrit> creer(const std::filesystem::path& chemin, bool remplacer = true);
  FichierEcrit(FichierEcrit&& autre) noexcept;
  FichierEcrit& operator=(FichierEcrit&& autre) noexcept;
  ~FichierEcrit();
  Resultat<void> ecrire(std::span<const std::uint8_t> octets);
  Resultat<void> terminer();  // fsync, then close
  std::uint64_t taille() const { return taille_; }
  const std::filesystem::path& chemin() const { return chemin_; }

 private:
  FichierEcrit(int fd, std::filesystem::path chemin) : fd_(fd), chemin_(std::move(chemin)) {}
  int fd_ = -1;
  std::filesystem::path chemin_;
  std::uint64_t taille_ = 0;
};

// Reads a whole file in pieces of at most kTailleMorceau; `recevoir` may stop
// the reading by returning an error.
using Recepteur = std::function<Resultat<void>(std::span<const std::uint8_t>)>;
Resultat<void> lire_par_morceaux(const std::filesystem::path& chemin, const Recepteur& recevoir);

// A protected file's plain content, piece by piece: decrypted under the vault
// key when it has the encrypted format, as it is otherwise. False when it does
// not exist. Pieces handed over before a bad tag is found are followed by the
// failure, so the caller must throw away what it received.
Resultat<bool> lire_fichier_protege_par_morceaux(const std::filesystem::path& chemin,
                                                 const Cle32& cle_coffre,
                                                 const Recepteur& recevoir);

// A file in the encrypted format under the vault key, written piece by piece
// to `chemin` (replaced when it exists) and flushed when finished.
class EcrivainChiffre {
 public:
  static Resultat<EcrivainChiffre> creer(const std::filesystem::path& chemin,
                                         const Cle32& cle_coffre);
  Resultat<void> ecrire(std::span<const std::uint8_t> clair);
  Resultat<void> terminer();

 private:
  EcrivainChiffre(FichierEcrit fichier, FluxGcm flux)
      : fichier_(std::move(fichier)), flux_(std::move(flux)) {}
  FichierEcrit fichier_;
  FluxGcm flux_;
  Octets tampon_;
};

}  // namespace kavelo::moteur
