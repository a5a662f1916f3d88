// Writes the starting corpus of the measurement file fuzzing (records as the
// program writes them, partial ones, and the faults the reader refuses) and
// its dictionary, into the folder given as the only argument.

#include <string>
#include <vector>

#include "graines_commun.hpp"

int main(int argc, char** argv) {
  const auto dossier = kavelo::graines::dossier_corpus(argc, argv);
  if (dossier.empty()) return 2;
  const std::vector<std::string> textes = {
      R"({"active":true,"premier_jour":20454,"signale_le":null,"anterieur":false,"etapes":[],"etapes_signalees":[]})",
      R"({"active":false,"premier_jour":20442,"signale_le":20454,"anterieur":true,"etapes":["territoire","foyer"],"etapes_signalees":["territoire"]})",
      "{}",
      R"({"premier_jour":null})",
      R"({"active":true,"active":false})",
      R"({"etapes":[1]})",
      R"({"premier_jour":-1})",
  };
  kavelo::graines::ecrire_cas(dossier, textes);
  kavelo::graines::ecrire_dictionnaire(dossier, "mesure", {"\"active\"", "\"premier_jour\"", "\"signale_le\"", "\"anterieur\"",
                          "\"etapes\"", "\"etapes_signalees\"", "\"territoire\"", "true", "false", "null"});
  return 0;
}
