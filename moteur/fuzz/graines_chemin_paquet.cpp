// Writes the starting corpus of the path-policy fuzzing: the paths a
// package may name and those it must not, into the folder given as the
// only argument.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "graines_commun.hpp"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const fs::path corpus = kavelo::graines::dossier_corpus(argc, argv);
  if (corpus.empty()) return 2;
  const fs::path dossier = corpus.parent_path();
  const std::vector<std::string> graines = {
      "donnees/carte/lieux.sqlite", "outils/llama/llama-server", "donnees", "/donnees/x", "C:/donnees/x",
      "donnees/../foyer/x", "./donnees/x", std::string("donnees/x\0y", 11), "donnees/./carte//x", "Donnees/x",
      "DONNEES/FOYER/foyer.sqlite", "donnees\\foyer\\x", "donnees/mises-a-jour.jsonl", "donnees/foyers/x", "outils",
      "outils/x", "\\\\serveur\\x", "donnees/.\\foyer"};
  int n = 0;
  for (const std::string& g : graines) std::ofstream(dossier / "corpus" / ("c" + std::to_string(n++)), std::ios::binary) << g;
  std::ofstream(dossier / "chemin_paquet.dict") << "\"donnees/\"\n\"outils/\"\n\"..\"\n\"\\\\\"\n\"foyer\"\n";
  return 0;
}
