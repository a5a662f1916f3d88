// Run by the build: writes the names of the engine's recommended bag lists
// (every age band, formula and scenario addition of each territory, each
// name once, in the order the lists give them) as JSON, for the page's test
// that checks its bag catalogue against them.
//
// ecrire_listes_sac <file to write>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "sacs/catalogue_sac_donnees.hpp"

namespace donnees = kavelo::moteur::donnees_sac;

namespace {

void ajouter(std::vector<std::string>& noms, std::span<const std::string_view> liste) {
  for (const std::string_view nom : liste)
    if (std::find(noms.begin(), noms.end(), nom) == noms.end()) noms.emplace_back(nom);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: ecrire_listes_sac <file to write>\n";
    return 2;
  }
  const char* territoires[] = {"fr", "us", "uk"};
  if (donnees::listes.size() != std::size(territoires)) {
    std::cerr << "ecrire_listes_sac: " << donnees::listes.size() << " territories in the bag lists, 3 expected\n";
    return 1;
  }
  nlohmann::ordered_json sortie = nlohmann::ordered_json::object();
  for (std::size_t t = 0; t < donnees::listes.size(); ++t) {
    const donnees::ListesTerritoire& l = donnees::listes[t];
    std::vector<std::string> noms;
    donnees::pour_chaque_liste_sac(l, [&](std::span<const std::string_view> liste) { ajouter(noms, liste); });
    sortie[territoires[t]] = noms;
  }
  const std::string texte = sortie.dump(1) + "\n";
  // Rewritten only when it changes, so that what depends on it is not rebuilt for nothing.
  {
    std::ifstream ancien(argv[1], std::ios::binary);
    const std::string present((std::istreambuf_iterator<char>(ancien)), std::istreambuf_iterator<char>());
    if (ancien && present == texte) return 0;
  }
  std::ofstream f(argv[1], std::ios::binary | std::ios::trunc);
  f << texte;
  f.close();
  if (!f) {
    std::cerr << "ecrire_listes_sac: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
