// Zone outlines as map packs install them: any text decodes to rings and is
// tested against a point without a fault, however long its values run.

#include <cstdint>
#include <string_view>

#include "cartes/zones.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  const auto anneaux = kavelo::moteur::decoder_anneaux(texte);
  (void)kavelo::moteur::point_dans_anneaux(anneaux, 2.35, 48.85);
  (void)kavelo::moteur::libelle_tri(texte);
  return 0;
}
