// Writes the starting corpus of the catalogue-sharing file fuzzing (records
// as the program writes them, partial ones, and the faults the reader
// refuses) and its dictionary, into the folder given as the only argument.

#include <string>
#include <vector>

#include "graines_commun.hpp"

int main(int argc, char** argv) {
  const auto dossier = kavelo::graines::dossier_corpus(argc, argv);
  if (dossier.empty()) return 2;
  const std::vector<std::string> textes = {
      R"({"accord":true,"version":"0.1.63","envoyes":["inventaire:coin de recharge","sac:doudou"],"envoye_le":1767225600})",
      R"({"accord":null,"version":"","envoyes":[],"envoye_le":null})",
      R"({"accord":false})",
      R"([true,"0.1.62",["stock:riz rond"],12])",
      R"({"accord":"oui"})",
      R"({"accord":true,"accord":false})",
  };
  kavelo::graines::ecrire_cas(dossier, textes);
  kavelo::graines::ecrire_dictionnaire(dossier, "partage_catalogue", {"\"accord\"", "\"version\"", "\"envoyes\"", "\"envoye_le\"", "\"inventaire:",
                          "\"sac:", "\"stock:", "true", "false", "null"});
  return 0;
}
