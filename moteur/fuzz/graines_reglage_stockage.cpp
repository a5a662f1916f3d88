// Writes the starting corpus of the card record's fuzzing into the folder
// given as the only argument.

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
      "{\n  \"carte\": null\n}", R"({"carte":"/media/u/CARTE"})", R"({"carte":5})", R"({"autre":"x"})",
      R"({"carte":"/a","carte":"/b"})", R"({"carte":"/a"} x)", "{\"carte\":\"/a", "[]", "",
  };
  int n = 0;
  for (const std::string& g : graines) std::ofstream(dossier / "corpus" / ("r" + std::to_string(n++))) << g;
  std::ofstream(dossier / "reglage_stockage.dict") << "\"carte\"\n\"null\"\n";
  return 0;
}
