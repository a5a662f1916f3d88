// Writes the starting corpus of the sharing files fuzzing: a transfer list
// with a valid record, its array form and refused ones, settings, an offer
// record, upload headers and hostile names.

#include "graines_commun.hpp"

int main(int argc, char** argv) {
  using namespace kavelo::graines;
  const auto dossier = dossier_corpus(argc, argv);
  if (dossier.empty()) return 2;
  const std::string transfert =
      R"({"id":"0000002a-9f3c00aa11bb22cc","source":42,"indicatif":"F4ABC","genre":"fichier",)"
      R"("offre":"9f3c00aa11bb22cc","nom":"carte.bin","version":"","octets":50000000,"sha256":"",)"
      R"("pour":4294967295,"fait":4096,"debit":12.5,"etat":"en-cours","erreur":null,)"
      R"("le_ms":1700000000000,"chemin":null,"masque":false})";
  ecrire_cas(dossier, {
      "[" + transfert + "," + transfert + "]\n",
      R"([["a",1,"F","pack","o","n","2",3,"",4294967295,0,0,"termine",null,5,"/r/recus/n"]])",
      R"([{"id":"a","source":4294967296},{"fait":1.5},{"etat":"Termine"}])",
      "[]x",
      R"({"limite_mo":1073,"reception_auto":true})",
      "[5000,false]",
      R"({"id":"00112233445566ff","nom":"plan.pdf","octets":3,"sha256":"ab","pour":7,"le_ms":1})",
      R"({"nom":"../docs\\plan.pdf","vers":null,"x":{"y":1}})",
      R"({"nom":"a","vers":4294967296,"nom":"b"})",
      octets("../../etc/x\0:y?"),
      "...",
  });
  return 0;
}
