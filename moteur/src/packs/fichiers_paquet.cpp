#include "packs/fichiers_paquet.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "packs/empreinte.hpp"

namespace kavelo::moteur::packs {

namespace fs = std::filesystem;

Descripteur& Descripteur::operator=(Descripteur&& autre) noexcept {
  if (this != &autre) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(autre.fd_, -1);
  }
  return *this;
}

Descripteur::~Descripteur() {
  if (fd_ >= 0) ::close(fd_);
}

Resultat<void> Descripteur::fermer() {
  const int fd = std::exchange(fd_, -1);
  if (fd >= 0 && ::close(fd) != 0 && errno != EINTR) return echec(erreur_systeme_paquet(errno));
  return {};
}

Erreur erreur_systeme_paquet(int code) { return Erreur::systeme(std::error_code(code, std::generic_category())); }

namespace {

// Once open without waiting, a regular file is read in blocking mode.
Resultat<Descripteur> garder_si_ordinaire(Descripteur fd) {
  struct stat etat {};
  if (::fstat(fd.get(), &etat) != 0) return echec(erreur_systeme_paquet(errno));
  if (!S_ISREG(etat.st_mode)) return echec(Erreur("ce n'est pas un fichier ordinaire"));
  const int drapeaux = ::fcntl(fd.get(), F_GETFL);
  if (drapeaux >= 0) (void)::fcntl(fd.get(), F_SETFL, drapeaux & ~O_NONBLOCK);
  return fd;
}

}  // namespace

Resultat<Descripteur> ouvrir_fichier_ordinaire(const fs::path& chemin) {
  Descripteur fd(::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!fd) return echec(erreur_systeme_paquet(errno));
  return garder_si_ordinaire(std::move(fd));
}

Resultat<Descripteur> ouvrir_fichier_paquet(const fs::path& dossier, std::span<const std::string> composants) {
  if (composants.empty()) return echec(erreur_systeme_paquet(ENOENT));
  Descripteur courant(::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!courant) return echec(erreur_systeme_paquet(errno));
  for (std::size_t i = 0; i + 1 < composants.size(); ++i) {
    Descripteur suivant(
        ::openat(courant.get(), composants[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!suivant) return echec(erreur_systeme_paquet(errno));
    courant = std::move(suivant);
  }
  Descripteur fichier(::openat(courant.get(), composants.back().c_str(),
                               O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!fichier) return echec(erreur_systeme_paquet(errno));
  return garder_si_ordinaire(std::move(fichier));
}

Resultat<std::uint64_t> taille_descripteur(int fd) {
  struct stat etat {};
  if (::fstat(fd, &etat) != 0) return echec(erreur_systeme_paquet(errno));
  return static_cast<std::uint64_t>(etat.st_size);
}

Resultat<std::vector<std::uint8_t>> lire_jusqua(int fd, std::size_t maximum) {
  std::vector<std::uint8_t> octets;
  std::size_t lus = 0;
  octets.resize(std::min<std::size_t>(maximum, 64 * 1024));
  while (lus < maximum) {
    if (lus == octets.size()) octets.resize(std::min(maximum, octets.size() * 2));
    const ssize_t n = ::read(fd, octets.data() + lus, octets.size() - lus);
    if (n < 0) {
      if (errno == EINTR) continue;
      return echec(erreur_systeme_paquet(errno));
    }
    if (n == 0) break;
    lus += static_cast<std::size_t>(n);
  }
  octets.resize(lus);
  return octets;
}

Resultat<std::string> hacher_descripteur(int fd, std::vector<std::uint8_t>& tampon,
                                         const std::function<Resultat<void>(std::span<const std::uint8_t>)>& bloc) {
  if (tampon.size() < kBlocPaquet) tampon.resize(kBlocPaquet);
  Sha256 h;
  for (;;) {
    const ssize_t n = ::read(fd, tampon.data(), tampon.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return echec(erreur_systeme_paquet(errno));
    }
    if (n == 0) break;
    const std::span<const std::uint8_t> lu(tampon.data(), static_cast<std::size_t>(n));
    h.ajouter(lu);
    if (bloc) KAVELO_ESSAYER(bloc(lu));
  }
  return h.terminer();
}

Resultat<void> ecrire_tout(int fd, std::span<const std::uint8_t> octets) {
  while (!octets.empty()) {
    const ssize_t n = ::write(fd, octets.data(), octets.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return echec(erreur_systeme_paquet(errno));
    }
    octets = octets.subspan(static_cast<std::size_t>(n));
  }
  return {};
}

}  // namespace kavelo::moteur::packs
