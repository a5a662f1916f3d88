// Random texts read as the logbook entry and filter the page sends, and
// folded as a search. Any crash or sanitizer report is a finding; so is an
// entry that does not read back the same once written.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "carnet/carnet.hpp"
#include "json.hpp"
#include "lecture_record.hpp"
#include "repli.hpp"

namespace {

using namespace kavelo;
using namespace kavelo::moteur;

[[noreturn]] void constat(const char* texte) {
  std::fprintf(stderr, "carnet_fuzz: %s\n", texte);
  std::abort();
}

bool fini(const std::optional<double>& v) {
  return !v || std::isfinite(*v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  (void)replier(texte);

  const Json valeur = lire_json_ou_rejet(texte);
  if (valeur.is_discarded()) return 0;
  (void)lire_record<FiltreCarnet>(valeur);
  auto entree = lire_record<EntreeCarnet>(valeur);
  if (!entree || !fini(entree->lat) || !fini(entree->lon)) return 0;
  const std::string ecrit = json_compact(Json(*entree));
  auto relue = lire_record<EntreeCarnet>(lire_json_ou_rejet(ecrit));
  if (!relue || json_compact(Json(*relue)) != ecrit) constat("l'entrée ne se relit pas");
  return 0;
}
