#include "dossier_temporaire.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>

namespace kavelo::test {

namespace fs = std::filesystem;

DossierTemporaire::DossierTemporaire() {
  std::string modele = (fs::temp_directory_path() / "kavelo-test-XXXXXX").string();
  if (::mkdtemp(modele.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
  chemin_ = modele;
}

DossierTemporaire::~DossierTemporaire() {
  std::error_code ec;
  fs::permissions(chemin_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(chemin_, ec);
}

void ecrire(const fs::path& chemin, std::string_view contenu) {
  fs::create_directories(chemin.parent_path());
  std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
  f.write(contenu.data(), static_cast<std::streamsize>(contenu.size()));
}

// Read by blocks: a character iterator costs a call per byte in a test
// program built without optimisation, and tests read files of 100 MiB.
std::string lire(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::string contenu;
  std::string bloc(1 << 16, '\0');
  while (f.read(bloc.data(), static_cast<std::streamsize>(bloc.size())) || f.gcount() > 0)
    contenu.append(bloc.data(), static_cast<std::size_t>(f.gcount()));
  return contenu;
}

std::vector<std::uint8_t> lire_octets(const fs::path& chemin) {
  const std::string s = lire(chemin);
  return {s.begin(), s.end()};
}

void remplir(const fs::path& chemin, std::uintmax_t taille, char octet) {
  constexpr std::uintmax_t kMio = 1024 * 1024;
  fs::create_directories(chemin.parent_path());
  std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
  const std::string bloc(kMio, octet);
  for (std::uintmax_t fait = 0; fait < taille; fait += kMio)
    f.write(bloc.data(), static_cast<std::streamsize>(std::min(kMio, taille - fait)));
}

bool que_des_zeros(const fs::path& chemin) {
  const std::string s = lire(chemin);
  return !s.empty() && s.find_first_not_of('\0') == std::string::npos;
}

}  // namespace kavelo::test
