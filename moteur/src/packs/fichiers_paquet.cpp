#include "packs/fichiers_paquet.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "fichier_atomique.hpp"
#include "packs/empreinte.hpp"
#include "packs/refus_paquet.hpp"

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
  if (!S_ISREG(etat.st_mode)) return echec(Erreur(refus_fichier_non_ordinaire()));
  const int drapeaux = ::fcntl(fd.get(), F_GETFL);
  if (drapeaux >= 0) (void)::fcntl(fd.get(), F_SETFL, drapeaux & ~O_NONBLOCK);
  return fd;
}

bool est_lien_sous(int dossier, const std::string& nom) {
  struct stat etat {};
  return ::fstatat(dossier, nom.c_str(), &etat, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(etat.st_mode);
}

Erreur lien_refuse(const fs::path& lieu) { return Erreur(refus_lien_symbolique(texte_chemin(lieu))); }

// The folder `nom` below `dossier`, never through a link; made first when
// asked and missing.
Resultat<Descripteur> descendre_sous(int dossier, const std::string& nom, bool creer, const fs::path& lieu) {
  Descripteur d(::openat(dossier, nom.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!d && errno == ENOENT && creer) {
    if (::mkdirat(dossier, nom.c_str(), 0755) != 0 && errno != EEXIST) return echec(erreur_systeme_paquet(errno));
    d = Descripteur(::openat(dossier, nom.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  }
  if (d) return d;
  const int code = errno;
  if (est_lien_sous(dossier, nom)) return echec(lien_refuse(lieu));
  return echec(erreur_systeme_paquet(code));
}

}  // namespace

Resultat<Descripteur> ouvrir_dossier_sous(const CheminSous& c, bool creer) {
  if (c.composants.empty()) return echec(erreur_systeme_paquet(ENOENT));
  Descripteur courant(::open(c.racine.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!courant && errno == ENOENT && creer) {
    std::error_code ec;
    fs::create_directories(c.racine, ec);
    if (ec) return echec(Erreur::systeme(ec));
    courant = Descripteur(::open(c.racine.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  }
  if (!courant) return echec(erreur_systeme_paquet(errno));
  fs::path lieu = c.racine;
  for (std::size_t i = 0; i + 1 < c.composants.size(); ++i) {
    lieu /= c.composants[i];
    KAVELO_LIRE(courant, descendre_sous(courant.get(), c.composants[i], creer, lieu));
  }
  return courant;
}

std::optional<struct stat> etat_sous(const CheminSous& c) {
  auto dossier = ouvrir_dossier_sous(c, false);
  if (!dossier) return std::nullopt;
  struct stat etat {};
  if (::fstatat(dossier->get(), c.composants.back().c_str(), &etat, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
  return etat;
}

Resultat<void> verifier_sans_lien(const CheminSous& c) {
  if (c.composants.empty()) return {};
  Descripteur courant(::open(c.racine.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!courant) return {};
  fs::path lieu = c.racine;
  for (std::size_t i = 0; i < c.composants.size(); ++i) {
    const std::string& nom = c.composants[i];
    lieu /= nom;
    if (est_lien_sous(courant.get(), nom)) return echec(lien_refuse(lieu));
    if (i + 1 == c.composants.size()) break;
    Descripteur suivant(::openat(courant.get(), nom.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    // Nothing further exists yet: it will be made as folders, never followed.
    if (!suivant) return {};
    courant = std::move(suivant);
  }
  return {};
}

Resultat<Descripteur> ouvrir_dossier_final_sous(const CheminSous& c, bool creer) {
  Descripteur parent;
  KAVELO_LIRE(parent, ouvrir_dossier_sous(c, creer));
  return descendre_sous(parent.get(), c.composants.back(), creer, c.chemin());
}

Resultat<Descripteur> ouvrir_ecriture_sous(const CheminSous& c, bool ajout, mode_t mode) {
  Descripteur dossier;
  KAVELO_LIRE(dossier, ouvrir_dossier_sous(c, true));
  const char* nom = c.composants.back().c_str();
  struct stat etat {};
  if (::fstatat(dossier.get(), nom, &etat, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(etat.st_mode) &&
      !S_ISDIR(etat.st_mode) && ::unlinkat(dossier.get(), nom, 0) != 0 && errno != ENOENT) {
    return echec(erreur_systeme_paquet(errno));
  }
  Descripteur fd(::openat(dossier.get(), nom,
                          O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | (ajout ? O_APPEND : O_TRUNC),
                          mode));
  if (!fd) {
    const int code = errno;
    // Planted again between the removal and the opening.
    if (est_lien_sous(dossier.get(), nom)) return echec(lien_refuse(c.chemin()));
    return echec(erreur_systeme_paquet(code));
  }
  return garder_si_ordinaire(std::move(fd));
}

Resultat<void> ecrire_fichier_sous(const CheminSous& c, std::span<const std::uint8_t> octets) {
  const auto contexte = [&c] { return contexte_ecriture(texte_chemin(c.chemin())); };
  auto fd = ouvrir_ecriture_sous(c, false);
  if (!fd) return echec(std::move(fd.error()).contexte(contexte()));
  if (auto ecrit = ecrire_tout(fd->get(), octets); !ecrit) return echec(std::move(ecrit.error()).contexte(contexte()));
  if (auto ferme = fd->fermer(); !ferme) return echec(std::move(ferme.error()).contexte(contexte()));
  return {};
}

std::optional<std::vector<std::uint8_t>> lire_fichier_sous(const CheminSous& c, std::size_t maximum) {
  auto fd = ouvrir_fichier_paquet(c.racine, c.composants);
  if (!fd) return std::nullopt;
  auto octets = lire_jusqua(fd->get(), maximum);
  if (!octets) return std::nullopt;
  return std::move(*octets);
}

std::uint64_t taille_reguliere_sous(const CheminSous& c) {
  const auto etat = etat_sous(c);
  return etat && S_ISREG(etat->st_mode) ? static_cast<std::uint64_t>(etat->st_size) : 0;
}

namespace {

// Deeper folders than this are left as they are.
constexpr int kProfondeurVidage = 256;

std::vector<std::string> noms_du_dossier(int dossier) {
  std::vector<std::string> noms;
  const int copie = ::dup(dossier);
  if (copie < 0) return noms;
  DIR* flux = ::fdopendir(copie);
  if (flux == nullptr) {
    ::close(copie);
    return noms;
  }
  ::rewinddir(flux);
  while (const dirent* e = ::readdir(flux)) {
    const std::string_view nom = e->d_name;
    if (nom != "." && nom != "..") noms.emplace_back(nom);
  }
  ::closedir(flux);
  return noms;
}

void vider_descripteur(int dossier, const fs::path& lieu, const std::function<bool(const fs::path&)>& garder,
                       int profondeur) {
  for (const std::string& nom : noms_du_dossier(dossier)) {
    struct stat etat {};
    if (::fstatat(dossier, nom.c_str(), &etat, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISDIR(etat.st_mode)) {
      if (profondeur >= kProfondeurVidage) continue;
      Descripteur sous(::openat(dossier, nom.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      if (!sous) continue;
      vider_descripteur(sous.get(), lieu / nom, garder, profondeur + 1);
      (void)::unlinkat(dossier, nom.c_str(), AT_REMOVEDIR);  // refused while it still holds kept files
    } else if (!garder || !garder(lieu / nom)) {
      (void)::unlinkat(dossier, nom.c_str(), 0);
    }
  }
}

}  // namespace

void vider_dossier_sous(const CheminSous& c, const std::function<bool(const fs::path&)>& garder) {
  auto dossier = ouvrir_dossier_final_sous(c, false);
  if (dossier) vider_descripteur(dossier->get(), c.chemin(), garder, 0);
}

Resultat<void> supprimer_arborescence_sous(const CheminSous& c) {
  auto parent = ouvrir_dossier_sous(c, false);
  if (!parent) {
    // Nothing there is nothing to remove; a link on the way is refused.
    KAVELO_ESSAYER(verifier_sans_lien(c));
    return {};
  }
  const char* nom = c.composants.back().c_str();
  struct stat etat {};
  if (::fstatat(parent->get(), nom, &etat, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno == ENOENT) return {};
    return echec(erreur_systeme_paquet(errno).contexte(contexte_suppression(texte_chemin(c.chemin()))));
  }
  int drapeau = 0;
  if (S_ISDIR(etat.st_mode)) {
    Descripteur dossier(::openat(parent->get(), nom, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (dossier) vider_descripteur(dossier.get(), c.chemin(), {}, 0);
    drapeau = AT_REMOVEDIR;
  }
  if (::unlinkat(parent->get(), nom, drapeau) != 0 && errno != ENOENT) {
    return echec(erreur_systeme_paquet(errno).contexte(contexte_suppression(texte_chemin(c.chemin()))));
  }
  return {};
}

Resultat<void> renommer_sous(const CheminSous& source, const CheminSous& destination) {
  Descripteur de;
  KAVELO_LIRE(de, ouvrir_dossier_sous(source, false));
  Descripteur vers;
  KAVELO_LIRE(vers, ouvrir_dossier_sous(destination, false));
  if (::renameat(de.get(), source.composants.back().c_str(), vers.get(), destination.composants.back().c_str()) != 0) {
    return echec(erreur_systeme_paquet(errno));
  }
  return {};
}

void supprimer_sous(const CheminSous& c) {
  auto dossier = ouvrir_dossier_sous(c, false);
  if (dossier) (void)::unlinkat(dossier->get(), c.composants.back().c_str(), 0);
}

Resultat<Descripteur> ouvrir_fichier_ordinaire(const fs::path& chemin) {
  Descripteur fd(::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!fd) return echec(erreur_systeme_paquet(errno));
  return garder_si_ordinaire(std::move(fd));
}

Resultat<Descripteur> ouvrir_fichier_paquet(const fs::path& dossier, std::span<const std::string> composants) {
  Descripteur courant;
  KAVELO_LIRE(courant, ouvrir_dossier_sous(CheminSous{dossier, {composants.begin(), composants.end()}}, false));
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
