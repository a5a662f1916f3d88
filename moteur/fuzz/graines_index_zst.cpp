// Writes the starting corpus of the compressed-copy index's fuzzing into the
// folder given as the only argument.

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
      R"({"donnees/a": {"octets": 40, "sha256": "ab"}})", R"({"b": [12, "cd"], "c": [7]})", R"({"a": {"octets": 1, "octets": 2}})",
      R"({"a": {"sha256": "x"}})", R"({"a": [1, 2]})", R"({"a": {"octets": -1}})", R"({"a": [1]} x)", "{}", "[]", "",
      std::string(130, '[') + std::string(130, ']'),
  };
  int n = 0;
  for (const std::string& g : graines) std::ofstream(dossier / "corpus" / ("z" + std::to_string(n++))) << g;
  std::ofstream(dossier / "index_zst.dict") << "\"octets\"\n\"sha256\"\n";
  return 0;
}
