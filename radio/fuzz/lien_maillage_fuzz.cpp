// Random text as a mesh channel link. A link that reads must write back to a
// link that reads the same channel.

#include <cstdlib>
#include <string_view>

#include "maillage/canal.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace kavelo::radio;
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  if (const auto canal = lire_lien_maillage(texte)) {
    const auto relu = lire_lien_maillage(ecrire_lien_maillage(*canal));
    if (!relu || *relu != *canal) std::abort();
  }
  return 0;
}
