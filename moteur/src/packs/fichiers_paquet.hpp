#pragma once
// Low-level file access for packages: descriptors that close themselves,
// package files opened without following any link and checked to be regular
// files once open (so that a package can neither make the installer read
// outside its folder nor block it on a pipe), bounded reads, and digests
// computed block by block.

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "erreur.hpp"
#include "packs/chemin_paquet.hpp"

namespace kavelo::moteur::packs {

// Hashing and copying move data in blocks of 1 MiB through one buffer.
inline constexpr std::size_t kBlocPaquet = 1u << 20;

class Descripteur {
 public:
  Descripteur() = default;
  explicit Descripteur(int fd) : fd_(fd) {}
  Descripteur(Descripteur&& autre) noexcept : fd_(std::exchange(autre.fd_, -1)) {}
  Descripteur& operator=(Descripteur&& autre) noexcept;
  Descripteur(const Descripteur&) = delete;
  Descripteur& operator=(const Descripteur&) = delete;
  ~Descripteur();

  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  // Closes now and reports a failure to close (a delayed write error).
  Resultat<void> fermer();

 private:
  int fd_ = -1;
};

// The operating system's error for `code` (an errno value).
Erreur erreur_systeme_paquet(int code);

// Opens a regular file for reading, following links, without waiting on a
// pipe or a device; anything else is refused.
Resultat<Descripteur> ouvrir_fichier_ordinaire(const std::filesystem::path& chemin);

// Opens the file at `composants` below the folder without following a link
// at any step; only a regular file is accepted.
Resultat<Descripteur> ouvrir_fichier_paquet(const std::filesystem::path& dossier,
                                            std::span<const std::string> composants);

// The folder that holds the last component of `c`, opened without following
// a link at any step below its root; with `creer`, the missing folders are
// made. A symbolic link on the way is refused with its place.
Resultat<Descripteur> ouvrir_dossier_sous(const CheminSous& c, bool creer);

// What lies at `c`, itself not followed, reached as above; none when nothing
// is there or no way without a link leads to it.
std::optional<struct stat> etat_sous(const CheminSous& c);

// Refused when `c`, or a folder that already lies on the way to it, is a
// symbolic link; what does not exist yet is no failure.
Resultat<void> verifier_sans_lien(const CheminSous& c);

// The folder at `c` itself, reached as above; with `creer` it is made too.
Resultat<Descripteur> ouvrir_dossier_final_sous(const CheminSous& c, bool creer);

// Opens the file at `c` for writing, reached as above with its missing
// folders made: at its end with `ajout`, else emptied. What lies there that
// is neither a file nor a folder (a link, a pipe) is removed first, itself
// and never what it leads to; only a regular file is written.
Resultat<Descripteur> ouvrir_ecriture_sous(const CheminSous& c, bool ajout, mode_t mode = 0644);

// Writes the whole file at `c`, opened as above.
Resultat<void> ecrire_fichier_sous(const CheminSous& c, std::span<const std::uint8_t> octets);

// At most the first `maximum` bytes of the regular file at `c`, reached
// without following a link; none when it cannot be opened or read.
std::optional<std::vector<std::uint8_t>> lire_fichier_sous(const CheminSous& c, std::size_t maximum);

// The size of the regular file at `c`, reached as above; 0 for anything
// else (missing, a folder, a link).
std::uint64_t taille_reguliere_sous(const CheminSous& c);

// Below the folder at `c`: removes what `garder` does not keep (given its
// path), and the real folders left empty; a link is an entry, never
// followed. What cannot be reached or removed stays.
void vider_dossier_sous(const CheminSous& c, const std::function<bool(const std::filesystem::path&)>& garder);

// Removes the file or the whole folder at `c`, following no link at any
// step; nothing there is no failure, a link on the way is.
Resultat<void> supprimer_arborescence_sous(const CheminSous& c);

// Renames the file at `source` over the one at `destination`, both reached
// as above.
Resultat<void> renommer_sous(const CheminSous& source, const CheminSous& destination);

// Deletes the file at `c`, reached as above; a clean-up, whose failure
// leaves the file.
void supprimer_sous(const CheminSous& c);

// The size of an open file.
Resultat<std::uint64_t> taille_descripteur(int fd);

// Reads at most `maximum` bytes from the start.
Resultat<std::vector<std::uint8_t>> lire_jusqua(int fd, std::size_t maximum);

// Reads to the end in blocks through `tampon`, giving each block to
// `bloc`; the SHA-256 of what was read. A block callback's failure stops it.
Resultat<std::string> hacher_descripteur(
    int fd, std::vector<std::uint8_t>& tampon,
    const std::function<Resultat<void>(std::span<const std::uint8_t>)>& bloc = {});

// Writes all of `octets`.
Resultat<void> ecrire_tout(int fd, std::span<const std::uint8_t> octets);

}  // namespace kavelo::moteur::packs
