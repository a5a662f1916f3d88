// Writes the starting corpus of the measurement file fuzzing (records as the
// program writes them, partial ones, and the faults the reader refuses) and
// its dictionary, into the folder given as the only argument.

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
      R"({"active":true,"premier_jour":20454,"signale_le":null,"anterieur":false,"etapes":[],"etapes_signalees":[]})",
      R"({"active":false,"premier_jour":20442,"signale_le":20454,"anterieur":true,"etapes":["territoire","foyer"],"etapes_signalees":["territoire"]})",
      "{}",
      R"({"premier_jour":null})",
      R"({"active":true,"active":false})",
      R"({"etapes":[1]})",
      R"({"premier_jour":-1})",
  };
  for (std::size_t i = 0; i < textes.size(); ++i)
    std::ofstream(dossier / "corpus" / ("mesure-" + std::to_string(i))) << textes[i];
  std::ofstream dict(dossier / "mesure.dict");
  for (const char* mot : {"\\\"active\\\"", "\\\"premier_jour\\\"", "\\\"signale_le\\\"", "\\\"anterieur\\\"",
                          "\\\"etapes\\\"", "\\\"etapes_signalees\\\"", "\\\"territoire\\\"", "true", "false", "null"})
    dict << '"' << mot << "\"\n";
  return 0;
}
