// Writes the starting corpus of the provisioning file fuzzing (files as a
// workshop writes them, members at and past their bounds, and the faults the
// reader refuses) and its dictionary, into the folder given as the only argument.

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
      R"({"titulaire":"Atelier Nord","indicatif":"  F4ABC  ","mode_dedie":true})",
      R"({"canal":"https://canal.example/#c","serveur_packs":" https://packs.example ","packs":["base-fr"," ","eau"]})",
      "{}",
      R"({"titulaire":"   ","packs":[]})",
      R"({"indicatif":"A","indicatif":"B"})",
      R"({"packs":"base"})",
      R"({"packs":[1]})",
      R"({"mode_dedie":"oui"})",
      R"({"titulaire":")" + std::string(201, 'e') + "\"}",
      R"({"packs":[")" + std::string(65, 'p') + "\"]}",
      "[]",
  };
  for (std::size_t i = 0; i < textes.size(); ++i)
    std::ofstream(dossier / "corpus" / ("dotation-" + std::to_string(i))) << textes[i];
  std::ofstream dict(dossier / "dotation.dict");
  for (const char* mot : {"\\\"titulaire\\\"", "\\\"canal\\\"", "\\\"indicatif\\\"", "\\\"serveur_packs\\\"",
                          "\\\"packs\\\"", "\\\"mode_dedie\\\"", "true", "false", "null"})
    dict << '"' << mot << "\"\n";
  return 0;
}
