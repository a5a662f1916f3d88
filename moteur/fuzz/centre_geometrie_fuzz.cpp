// Geometry texts as the map elements may hold them (drawn, imported from a
// GPX file, received over the radio): any text gives a centre or none,
// without a crash, however deep its arrays nest.

#include <cstdint>
#include <string_view>

#include "cartes/elements_carte.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  (void)kavelo::moteur::centre_geometrie(texte);
  return 0;
}
