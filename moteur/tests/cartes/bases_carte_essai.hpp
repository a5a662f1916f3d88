#pragma once
// The map databases of the tests (places, addresses, UK postcodes), written
// by bases_carte_essai.py into `<donnees>/carte`.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "processus.hpp"

namespace kavelo::test {

inline void ecrire_bases_carte_essai(const std::filesystem::path& donnees) {
  const char* source = std::getenv("KAVELO_SOURCE");
  ASSERT_NE(source, nullptr) << "KAVELO_SOURCE absent";
  const auto lu = executer_programme({"/usr/bin/python3",
                                      std::string(source) + "/moteur/tests/cartes/bases_carte_essai.py",
                                      (donnees / "carte").string()});
  ASSERT_EQ(lu.statut, 0) << lu.sortie;
}

}  // namespace kavelo::test
