// Writes the starting corpus of the manifest fuzzing: manifests a publisher
// writes and the faults the reader must refuse, into the folder given as
// the only argument.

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
  const std::string entree = R"({"chemin":"donnees/carte/lieux.sqlite","octets":3,"sha256":"ab"})";
  const std::vector<std::string> graines = {
      R"({"format":1,"nom":"Suisse","version":"2026.1","publie_le":"2026-03-01","notes":"n","fichiers":[)" + entree + "]}",
      R"({"format":1,"nom":"a","version":"1","fichiers":[]})",
      R"({"format":2,"nom":"a","version":"1","fichiers":[{"chemin":"outils/x","octets":18446744073709551615,"sha256":"AB","x":{"y":[1]}}]})",
      R"({"format":-1,"nom":"a","version":"1","fichiers":[]})",
      R"({"format":1.5,"nom":"a","version":"1","fichiers":[]})",
      R"({"format":"1","nom":"a","version":"1","fichiers":[]})",
      R"({"format":1,"nom":"a","nom":"b","version":"1","fichiers":[]})",
      R"({"format":1,"nom":"a","version":"1","fichiers":[]}x)",
      R"({"format":1,"nom":"a","version":"1","extra":[[[{"a":null}]]],"fichiers":[]})",
      R"({"format":1,"nom":"a","version":"1"})",
  };
  int n = 0;
  for (const std::string& g : graines) std::ofstream(dossier / "corpus" / ("m" + std::to_string(n++))) << g;
  std::ofstream(dossier / "manifeste_paquet.dict")
      << "\"format\"\n\"nom\"\n\"version\"\n\"publie_le\"\n\"notes\"\n\"fichiers\"\n\"chemin\"\n\"octets\"\n\"sha256\"\n";
  return 0;
}
