#include "fichier_atomique.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace kavelo {

namespace fs = std::filesystem;

namespace {

std::error_code code_errno() { return {errno, std::generic_category()}; }

class Descripteur {
 public:
  explicit Descripteur(int fd) : fd_(fd) {}
  Descripteur(const Descripteur&) = delete;
  Descripteur& operator=(const Descripteur&) = delete;
  ~Descripteur() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  int relacher() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

Resultat<void> ecrire_tout(int fd, std::span<const std::uint8_t> contenu) {
  std::size_t fait = 0;
  while (fait < contenu.size()) {
    const ssize_t n = ::write(fd, contenu.data() + fait, contenu.size() - fait);
    if (n < 0) {
      if (errno == EINTR) continue;
      return echec(Erreur::systeme(code_errno()));
    }
    fait += static_cast<std::size_t>(n);
  }
  return {};
}

}  // namespace

std::string texte_chemin(const fs::path& chemin) { return chemin.string(); }

namespace {

// The failure of writing `chemin`. A refusal (a full or read-only disk)
// already says what happened in the household's language: no path is put
// before it.
Erreur erreur_ecriture(Erreur erreur, const fs::path& chemin) {
  if (std::holds_alternative<Refus>(erreur.source()) && erreur.causes().size() == 1) return erreur;
  return std::move(erreur).contexte("écriture de " + texte_chemin(chemin));
}

}  // namespace

fs::path chemin_provisoire(const fs::path& cible) {
  fs::path p = cible;
  p += ".provisoire";
  return p;
}

bool inscriptible(const fs::path& chemin) {
  return ::faccessat(AT_FDCWD, chemin.c_str(), W_OK, AT_EACCESS) == 0;
}

void synchroniser_dossier(const fs::path& dossier) {
  const fs::path d = dossier.empty() ? fs::path(".") : dossier;
  const int fd = ::open(d.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

Resultat<void> ecrire_fichier_atomique(const fs::path& cible, std::span<const std::uint8_t> contenu) {
  return ecrire_fichier_atomique(cible, contenu, chemin_provisoire(cible));
}

namespace {

Resultat<void> remplacer(const fs::path& cible, const std::function<Resultat<void>(const EcrireMorceau&)>& produire,
                         const fs::path& provisoire) {
  const fs::path dossier = cible.parent_path();
  if (!dossier.empty()) {
    std::error_code ec;
    fs::create_directories(dossier, ec);
    if (ec) return echec(Erreur::systeme(ec));
  }
  // A failed write leaves no temporary file behind: on a full disk it would
  // hold the space that the next attempt needs.
  const auto abandonner = [&](Erreur erreur) -> Resultat<void> {
    ::unlink(provisoire.c_str());
    return echec(std::move(erreur));
  };
  {
    Descripteur fd(::open(provisoire.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (fd.get() < 0) {
      return echec(erreur_ecriture(Erreur::systeme(code_errno()), provisoire));
    }
    auto ecrit = produire([&](std::span<const std::uint8_t> morceau) -> Resultat<void> {
      auto r = ecrire_tout(fd.get(), morceau);
      if (!r) return echec(erreur_ecriture(std::move(r.error()), provisoire));
      return {};
    });
    if (!ecrit) return abandonner(std::move(ecrit.error()));
    // The data must be on the device before the rename makes it the file.
    if (::fsync(fd.get()) != 0 || ::close(fd.relacher()) != 0) {
      return abandonner(erreur_ecriture(Erreur::systeme(code_errno()), provisoire));
    }
  }
  // Keep the target's permissions when it exists (a 0600 key file stays 0600).
  struct stat etat{};
  if (::stat(cible.c_str(), &etat) == 0) ::chmod(provisoire.c_str(), etat.st_mode & 07777);
  // New files stay private to the user: the data directory holds household data.
  if (::rename(provisoire.c_str(), cible.c_str()) != 0) {
    return abandonner(erreur_ecriture(Erreur::systeme(code_errno()), cible));
  }
  return {};
}

}  // namespace

namespace {

std::function<Resultat<void>(const EcrireMorceau&)> tout_d_un_coup(std::span<const std::uint8_t> contenu) {
  return [contenu](const EcrireMorceau& ecrire) { return ecrire(contenu); };
}

}  // namespace

Resultat<void> ecrire_fichier_atomique(const fs::path& cible, std::span<const std::uint8_t> contenu,
                                       const fs::path& provisoire) {
  KAVELO_ESSAYER(remplacer(cible, tout_d_un_coup(contenu), provisoire));
  synchroniser_dossier(cible.parent_path());
  return {};
}

Resultat<void> ecrire_fichier_atomique_par_morceaux(const fs::path& cible,
                                                    const std::function<Resultat<void>(const EcrireMorceau&)>& produire) {
  KAVELO_ESSAYER(remplacer(cible, produire, chemin_provisoire(cible)));
  synchroniser_dossier(cible.parent_path());
  return {};
}

Resultat<void> ecrire_fichier_atomique_sans_synchro_dossier(const fs::path& cible,
                                                            std::span<const std::uint8_t> contenu) {
  return remplacer(cible, tout_d_un_coup(contenu), chemin_provisoire(cible));
}

Resultat<void> ecrire_fichier_atomique(const fs::path& cible, std::string_view contenu) {
  return ecrire_fichier_atomique(
      cible, std::span(reinterpret_cast<const std::uint8_t*>(contenu.data()), contenu.size()));
}

Resultat<std::optional<Octets>> lire_fichier(const fs::path& chemin) {
  Descripteur fd(::open(chemin.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    if (errno == ENOENT) return std::optional<Octets>{};
    return echec(Erreur::systeme(code_errno()));
  }
  Octets contenu;
  std::uint8_t tampon[65536];
  for (;;) {
    const ssize_t n = ::read(fd.get(), tampon, sizeof tampon);
    if (n < 0) {
      if (errno == EINTR) continue;
      return echec(Erreur::systeme(code_errno()));
    }
    if (n == 0) break;
    contenu.insert(contenu.end(), tampon, tampon + n);
  }
  return std::optional<Octets>(std::move(contenu));
}

}  // namespace kavelo
