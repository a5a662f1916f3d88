// Writes the starting corpus of the catalogue-sharing file fuzzing (records
// as the program writes them, partial ones, and the faults the reader
// refuses) and its dictionary, into the folder given as the only argument.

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
  const std::vector<std::string> textes = {
      R"({"accord":true,"version":"0.1.63","envoyes":["inventaire:coin de recharge","sac:doudou"],"envoye_le":1767225600})",
      R"({"accord":null,"version":"","envoyes":[],"envoye_le":null})",
      R"({"accord":false})",
      R"([true,"0.1.62",["stock:riz rond"],12])",
      R"({"accord":"oui"})",
      R"({"accord":true,"accord":false})",
  };
  for (std::size_t i = 0; i < textes.size(); ++i)
    std::ofstream(dossier / "corpus" / ("partage-" + std::to_string(i))) << textes[i];
  std::ofstream dict(dossier / "partage_catalogue.dict");
  for (const char* mot : {"\\\"accord\\\"", "\\\"version\\\"", "\\\"envoyes\\\"", "\\\"envoye_le\\\"", "\\\"inventaire:",
                          "\\\"sac:", "\\\"stock:", "true", "false", "null"})
    dict << '"' << mot << "\"\n";
  return 0;
}
