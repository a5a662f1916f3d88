// Writes the starting corpus of the path-policy fuzzing: the paths a
// package may name and those it must not, into the folder given as the
// only argument.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <dossier>\n", argv[0]);
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path dossier = argv[1];
  fs::create_directories(dossier / "corpus");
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
