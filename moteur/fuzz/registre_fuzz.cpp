// A document registry as the library reads it (the common one comes with
// the content, the personal one is restored from a backup): any CSV text
// gives its rows or a refusal. Rows read are written back and read again:
// they must come back the same, since the household's registry is rewritten
// at every change. Any crash, sanitizer report or changed row is a finding.

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "bibliotheque/registre.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace kavelo::moteur;
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  auto lues = lire_registre_csv(texte);
  if (!lues || lues->empty()) return 0;
  auto relues = lire_registre_csv(ecrire_registre_csv(*lues));
  if (!relues) {
    std::fprintf(stderr, "registre_fuzz: rows written back are refused: %s\n", relues.error().texte().c_str());
    std::abort();
  }
  if (*relues != *lues) {
    std::fprintf(stderr, "registre_fuzz: rows written back come back changed\n");
    std::abort();
  }
  return 0;
}
