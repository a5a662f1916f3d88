#include "scripts_essai.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "processus.hpp"

namespace kavelo::test {

std::string dossier_sources() {
  const char* source = std::getenv("KAVELO_SOURCE");
  return source ? source : ".";
}

std::vector<nlohmann::json> interroger_script(const std::string& programme,
                                              const std::string& script,
                                              const std::vector<nlohmann::json>& requetes) {
  std::string entree;
  for (const auto& r : requetes) entree += r.dump() + "\n";
  const auto sortie = executer_programme({programme, dossier_sources() + "/" + script}, entree);
  EXPECT_EQ(sortie.statut, 0) << sortie.sortie;
  std::vector<nlohmann::json> reponses;
  std::istringstream lignes(sortie.sortie);
  for (std::string ligne; std::getline(lignes, ligne);) reponses.push_back(nlohmann::json::parse(ligne));
  EXPECT_EQ(reponses.size(), requetes.size());
  reponses.resize(requetes.size());
  return reponses;
}

}  // namespace kavelo::test
