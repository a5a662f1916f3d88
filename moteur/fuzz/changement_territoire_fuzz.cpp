// Random texts read as the stored pending change of territory (a setting
// that another device may have written): any crash or sanitizer report is a
// finding, and so is a change that does not read back the same once written.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "json.hpp"
#include "lecture_record.hpp"
#include "territoire/changement_territoire.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace kavelo;
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  auto json = lire_json(texte);
  if (!json) return 0;
  auto lu = lire_record<moteur::ChangementTerritoire>(*json);
  if (!lu) return 0;
  auto relu = lire_record<moteur::ChangementTerritoire>(lire_json_ou_rejet(json_compact(Json(*lu))));
  if (!relu || !(*relu == *lu)) {
    std::fprintf(stderr, "changement_territoire_fuzz: relecture différente\n");
    std::abort();
  }
  return 0;
}
