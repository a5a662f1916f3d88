#include "packs/recherche_paquets.hpp"

#include <sys/stat.h>

#include "packs/manifeste.hpp"

namespace kavelo::moteur::packs {

namespace fs = std::filesystem;

void parcourir_dossier_paquets(const fs::path& dossier, int profondeur, std::vector<fs::path>& trouves,
                               const std::function<void()>& battement) {
  struct stat etat {};
  // A link to a file counts as the manifest; a folder of that name does not.
  if (::stat((dossier / kNomManifeste).c_str(), &etat) == 0 && S_ISREG(etat.st_mode)) {
    trouves.push_back(dossier);
    return;
  }
  if (profondeur <= 0) return;
  std::vector<fs::path> sous_dossiers;
  std::error_code ec;
  fs::directory_iterator it(dossier, ec);
  for (fs::directory_iterator fin; !ec && it != fin; it.increment(ec)) {
    const fs::directory_entry& e = *it;
    std::error_code ignore;
    if (e.is_symlink(ignore) || !e.is_directory(ignore)) continue;
    const std::string nom = e.path().filename().string();
    if (nom.empty() || nom.front() == '.') continue;
    sous_dossiers.push_back(e.path());
  }
  if (battement) battement();
  for (const fs::path& sous : sous_dossiers) parcourir_dossier_paquets(sous, profondeur - 1, trouves, battement);
}

}  // namespace kavelo::moteur::packs
