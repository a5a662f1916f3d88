#include "cartes/bases_carte.hpp"

#include <algorithm>
#include <string>
#include <system_error>

#include "cartes/zones.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace fs = std::filesystem;

namespace {

// A regular file, not reached through a symbolic link.
bool est_fichier(const fs::path& chemin) {
  std::error_code ec;
  const auto etat = fs::symlink_status(chemin, ec);
  return !ec && fs::is_regular_file(etat);
}

}  // namespace

std::vector<fs::path> lister_bases_carte(const fs::path& donnees, std::string_view prefixe) {
  const fs::path dossier = donnees / "carte";
  const std::string debut = std::string(prefixe) + "-";
  std::vector<fs::path> candidats;
  std::error_code ec;
  fs::directory_iterator it(dossier, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string nom = it->path().filename().native();
    if (!est_utf8_valide(nom)) continue;
    if (nom.size() >= debut.size() + 7 && nom.starts_with(debut) && nom.ends_with(".sqlite")) {
      candidats.push_back(it->path());
    }
  }
  std::sort(candidats.begin(), candidats.end());
  std::vector<fs::path> bases;
  const fs::path principale = dossier / (std::string(prefixe) + ".sqlite");
  if (est_fichier(principale)) bases.push_back(principale);
  for (const auto& c : candidats) {
    if (est_fichier(c)) bases.push_back(c);
  }
  return bases;
}

std::vector<fs::path> lister_bases_lieux(const fs::path& donnees) {
  auto bases = lister_bases_carte(donnees, "lieux");
  std::erase_if(bases, [](const fs::path& p) { return p.filename() == "lieux-europe.sqlite"; });
  return bases;
}

Resultat<BaseLecture> ouvrir_base_lecture_seule(const fs::path& chemin) {
  return BaseLecture::ouvrir(chemin);
}

Resultat<std::vector<BaseLecture>> ouvrir_bases_zones_inondables(const fs::path& donnees) {
  std::vector<BaseLecture> bases;
  for (const auto& chemin : lister_bases_carte(donnees, "zones-inondables")) {
    auto base = compter_zones(chemin);
    if (base) bases.push_back(std::move(*base));
  }
  if (bases.empty()) return echec(Erreur("aucune base des zones inondables"));
  return bases;
}

bool verifier_relief_installe(const fs::path& dossier) {
  std::error_code ec;
  fs::directory_iterator it(dossier, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::error_code ec_type;
    if (!it->is_directory(ec_type) || ec_type) continue;
    std::error_code ec_sous;
    fs::directory_iterator sous(it->path(), ec_sous);
    for (; !ec_sous && sous != fs::directory_iterator(); sous.increment(ec_sous)) {
      const std::string nom = sous->path().filename().native();
      if (nom.size() >= 4 && nom.ends_with(".hgt")) return true;
    }
  }
  return false;
}

}  // namespace kavelo::moteur
