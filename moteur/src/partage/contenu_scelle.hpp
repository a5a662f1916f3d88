#pragma once
// The content of a shared or partly received file, never in clear on disk:
// a header (magic line and a random 16-byte file identifier), then pieces
// of at most 64 KiB, each sealed with AES-256-GCM under a key derived from
// the data directory's key and the file identifier, with a fresh nonce per
// write and the piece's rank as associated data. It can be appended to and
// read from any offset. A last piece cut by a crash is dropped at opening,
// so a resumed download starts again from the last whole piece.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "erreur.hpp"
#include "secret.hpp"

namespace kavelo::moteur::partage {

inline constexpr std::size_t kMorceauClair = 64 * 1024;

class ContenuScelle {
 public:
  // A new empty file (an earlier one at that path is replaced).
  static Resultat<ContenuScelle> creer(const std::filesystem::path& chemin, const Cle32& cle);
  // An existing file, for reading and appending. Fails when its first piece
  // does not open (another key, or not such a file); a broken last piece is
  // left out, and cut off the file at the first append.
  static Resultat<ContenuScelle> ouvrir(const std::filesystem::path& chemin, const Cle32& cle);

  ContenuScelle(ContenuScelle&& autre) noexcept;
  ContenuScelle& operator=(ContenuScelle&&) = delete;
  ContenuScelle(const ContenuScelle&) = delete;
  ~ContenuScelle();

  std::uint64_t taille() const { return taille_; }
  Resultat<void> ajouter(std::span<const std::uint8_t> octets);
  // Up to `sortie.size()` clear bytes from `position`; fewer only at the end.
  Resultat<std::size_t> lire(std::uint64_t position, std::span<std::uint8_t> sortie);
  // Flushes the file to the disk.
  Resultat<void> synchroniser();

 private:
  ContenuScelle(int fd, const Cle32& cle) : fd_(fd), cle_(cle) {}
  Resultat<void> ecrire_morceau(std::uint64_t rang, std::span<const std::uint8_t> clair);
  bool lire_morceau(std::uint64_t rang, std::size_t taille_scellee, std::vector<std::uint8_t>& clair);

  int fd_ = -1;
  Cle32 cle_;                          // this file's own key
  std::uint64_t taille_ = 0;           // clear bytes
  std::vector<std::uint8_t> dernier_;  // clear bytes of the last, partial piece
  std::optional<std::uint64_t> couper_a_;  // where the file's valid pieces end
};

// The clear length a file holds, from its length on disk; none when it is
// not such a file.
std::optional<std::uint64_t> taille_contenu_scelle(const std::filesystem::path& chemin);

}  // namespace kavelo::moteur::partage
