// Random text as the household registry file. Any crash or sanitizer
// report is a finding; so is a registry read that does not read back the
// same once written again.

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "liaison/registre_foyer.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace kavelo::app;
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  const auto lu = lire_registre_json(texte);
  if (!lu) return 0;
  const auto relu = lire_registre_json(ecrire_registre_json(*lu));
  if (!relu || *relu != *lu) {
    std::fprintf(stderr, "registre_foyer_fuzz: a registry written again reads otherwise\n");
    std::abort();
  }
  return 0;
}
