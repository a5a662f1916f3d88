// The record of the card chosen for packs: any bytes give a card folder or
// none, never a fault, and a folder read comes from a `carte` text.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "packs/emplacements.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  const auto carte = kavelo::moteur::packs::lire_texte_reglage_stockage(texte);
  if (carte && texte.find("carte") == std::string_view::npos) std::abort();
  return 0;
}
