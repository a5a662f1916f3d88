// The measurement file's text: any bytes. The reader never crashes, and a
// record it accepts is written back and read again to the same record.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "mesure/fichier_mesure.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace kavelo;
  using namespace kavelo::app;
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  const auto mesure = lire_texte_mesure(texte);
  if (!mesure) return 0;
  const auto relue = lire_texte_mesure(json_compact(Json(*mesure)));
  if (!relue || *relue != *mesure) std::abort();
  return 0;
}
