// The compressed-copy index of a pack server: any bytes give an index or a
// refusal, never a fault; what reads holds only sizes from the text.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "packs/telechargement_regles.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  const auto index = kavelo::moteur::packs::lire_index_zst(texte);
  if (index && !index->empty() && texte.find('{') == std::string_view::npos) std::abort();
  if (index) {
    for (const auto& [chemin, entree] : *index) {
      const kavelo::moteur::packs::FichierPaquet f{chemin, entree.octets, ""};
      if (kavelo::moteur::packs::trouver_entree_zst(*index, f)) std::abort();  // never smaller than itself
    }
  }
  return 0;
}
