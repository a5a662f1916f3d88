// The hazard-site files that map packs install: any bytes give a list of
// sites or none, without a fault, and every site kept has a usable position.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "cartes/sites_risque.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  for (const auto& sites : {kavelo::moteur::lire_installations_nucleaires(texte),
                            kavelo::moteur::lire_sites_seveso(texte)}) {
    if (!sites) continue;
    for (const auto& s : *sites) {
      if (!std::isfinite(s.lon) || !std::isfinite(s.lat)) std::abort();
      if (s.rayon_km && !(*s.rayon_km > 0 && std::isfinite(*s.rayon_km))) std::abort();
    }
  }
  return 0;
}
