// Writes the starting corpus of the provisioning file fuzzing (files as a
// workshop writes them, members at and past their bounds, and the faults the
// reader refuses) and its dictionary, into the folder given as the only argument.

#include <string>
#include <vector>

#include "graines_commun.hpp"

int main(int argc, char** argv) {
  const auto dossier = kavelo::graines::dossier_corpus(argc, argv);
  if (dossier.empty()) return 2;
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
  kavelo::graines::ecrire_cas(dossier, textes);
  kavelo::graines::ecrire_dictionnaire(dossier, "dotation", {"\"titulaire\"", "\"canal\"", "\"indicatif\"", "\"serveur_packs\"",
                          "\"packs\"", "\"mode_dedie\"", "true", "false", "null"});
  return 0;
}
