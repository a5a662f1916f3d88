#include "copie_chiffree.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

#include "fichier_atomique.hpp"

namespace kavelo::moteur {

namespace fs = std::filesystem;

Resultat<EtatBase> base_est_en_clair(const fs::path& chemin) {
  const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return EtatBase::Absente;
    return echec(Erreur::systeme({errno, std::generic_category()}).contexte("lecture de " + texte_chemin(chemin)));
  }
  char debut[16];
  std::size_t lu = 0;
  while (lu < sizeof debut) {
    const ssize_t n = ::read(fd, debut + lu, sizeof debut - lu);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const std::error_code e(errno, std::generic_category());
      ::close(fd);
      return echec(Erreur::systeme(e));
    }
    if (n == 0) break;
    lu += static_cast<std::size_t>(n);
  }
  ::close(fd);
  static constexpr std::string_view kEnTete("SQLite format 3\0", 16);
  if (lu == 0 || (lu == sizeof debut && std::string_view(debut, lu) == kEnTete)) return EtatBase::EnClair;
  return EtatBase::Chiffree;
}

}  // namespace kavelo::moteur
