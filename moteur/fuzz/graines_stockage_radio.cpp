// Writes the starting corpus of the radio store fuzzing: journal lines in both
// forms, node tables and object lines, good and refused.

#include <filesystem>
#include <fstream>
#include <string>

#include "graines_commun.hpp"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const fs::path dossier = kavelo::graines::dossier_corpus(argc, argv);
  if (dossier.empty()) return 2;
  const std::string cas[] = {
      R"({"id":1,"le_ms":2,"de":3,"vers":4294967295,"genre":"texte","texte":"a","position":[48.8566,2.0],"etat":"emis","erreur":null,"question":7,"reponse":{"empreinte_index":9,"passages":[3,3,9],"refus":false},"snr":6.25,"numero":65535,"lu":false,"recu_par":[5,6]})",
      R"([1,2,3,4,"statut","Blessé",null,"en-attente"])",
      R"({"id":1,"le_ms":2,"de":3,"vers":4,"genre":"texte","texte":"a","etat":"perdu"})",
      R"([{"noeud":1,"indicatif":"A","vu_le_ms":0},{"noeud":2}])",
      R"([[4,"B",9,[1.5,2],null,true,3,-7.5,80,false,4]])",
      R"({"objet":"050a0109000000010000000000","de":0,"le_ms":1,"a_diffuser":true})",
      R"({"objet":"040","de":0,"le_ms":1,"a_diffuser":true})",
      std::string(64, '[') + std::string(64, ']'),
  };
  int n = 0;
  for (const auto& c : cas) {
    std::ofstream(dossier / ("cas_" + std::to_string(n++)), std::ios::binary)
        .write(c.data(), static_cast<std::streamsize>(c.size()));
  }
  return 0;
}
