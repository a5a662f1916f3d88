// The catalogue-sharing file's text: any bytes. The reader never crashes,
// and a record it accepts is written back and read again to the same record.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "partage_catalogue/fichier_partage.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace kavelo;
  using namespace kavelo::app;
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  const auto e = lire_texte_partage(texte);
  if (!e) return 0;
  const auto relu = lire_texte_partage(json_compact(Json(*e)));
  if (!relu || *relu != *e) std::abort();
  return 0;
}
