#include "dossier_prive.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace kavelo {

namespace fs = std::filesystem;

Resultat<fs::path> dossier_prive(std::string_view prefixe) {
  fs::path base;
  if (const char* v = std::getenv("XDG_RUNTIME_DIR"); v != nullptr && *v != '\0') {
    base = v;
  } else {
    std::error_code ec;
    base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
  }
  const fs::path dossier = base / (std::string(prefixe) + "-" + std::to_string(::getuid()));
  if (::mkdir(dossier.c_str(), 0700) != 0 && errno != EEXIST) {
    return echec(Erreur::systeme(std::error_code(errno, std::generic_category())));
  }
  struct stat st {};
  if (::lstat(dossier.c_str(), &st) != 0) return echec(Erreur::systeme(std::error_code(errno, std::generic_category())));
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 0777) != 0700) {
    return echec(Erreur(dossier.string() + " n'est pas un dossier privé"));
  }
  return dossier;
}

}  // namespace kavelo
