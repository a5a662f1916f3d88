#pragma once
// The fixture of real lines of the public medicine database, and copies of
// it in a folder of the test's own.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace kavelo::moteur::test_bdpm {

// The fixture folder of an encoding ("bdpm", "bdpm_utf8", …).
inline std::filesystem::path dossier_fixture(std::string_view nom = "bdpm") {
  const char* source = std::getenv("KAVELO_SOURCE");
  EXPECT_NE(source, nullptr) << "KAVELO_SOURCE is not set";
  return std::filesystem::path(source ? source : ".") / "moteur/tests/medicaments" / nom;
}

inline std::string lire(const std::filesystem::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

inline void ecrire(const std::filesystem::path& chemin, std::string_view octets) {
  std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
  f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
}

// The four files of the fixture copied into `cible`.
inline void copier_fixture(const std::filesystem::path& cible, std::string_view nom = "bdpm") {
  std::filesystem::create_directories(cible);
  for (const char* f :
       {"CIS_bdpm.txt", "CIS_COMPO_bdpm.txt", "CIS_CPD_bdpm.txt", "CIS_GENER_bdpm.txt"})
    std::filesystem::copy_file(dossier_fixture(nom) / f, cible / f,
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace kavelo::moteur::test_bdpm
