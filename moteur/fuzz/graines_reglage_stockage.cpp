// Writes the starting corpus of the card record's fuzzing into the folder
// given as the only argument.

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
      "{\n  \"carte\": null\n}", R"({"carte":"/media/u/CARTE"})", R"({"carte":5})", R"({"autre":"x"})",
      R"({"carte":"/a","carte":"/b"})", R"({"carte":"/a"} x)", "{\"carte\":\"/a", "[]", "",
  };
  int n = 0;
  for (const std::string& g : graines) std::ofstream(dossier / "corpus" / ("r" + std::to_string(n++))) << g;
  std::ofstream(dossier / "reglage_stockage.dict") << "\"carte\"\n\"null\"\n";
  return 0;
}
