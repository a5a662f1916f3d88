// Writes the starting corpus of the registry fuzzing: a registry as it is
// written, the smallest one read, and files that must read as no household.

#include <string>

#include "graines_commun.hpp"
#include "liaison/registre_foyer.hpp"

int main(int argc, char** argv) {
  using namespace kavelo::app;
  const auto dossier = kavelo::graines::dossier_corpus(argc, argv);
  if (dossier.empty()) return 2;
  EnregistreFoyer r;
  r.cle = std::string(43, 'A');
  r.nom = "Cuisine é";
  r.appareils = {{7, "Salon", 1798558337444ULL, 1798558337444ULL}, {18446744073709551615ULL, "", 0, std::nullopt}};
  kavelo::graines::ecrire_cas(dossier, {
                                           ecrire_registre_json(r),
                                           R"({"cle":"x","actif":false})",
                                           R"({"actif":true,"nom":"A"})",
                                           R"({"cle":"x","actif":true,"appareils":[{"appareil":-1,"nom":"B","vu":0}]})",
                                           R"({"cle":"x","cle":"y","actif":true})",
                                       });
  return 0;
}
