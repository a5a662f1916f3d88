// A catalogue text: any bytes give a catalogue or a refusal, never a fault;
// what reads gives a pack lookup and a territory answer for every pack.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "packs/catalogue.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace kavelo::moteur::packs;
  const auto lu = lire_catalogue_packs(std::string_view(reinterpret_cast<const char*>(donnees), taille));
  if (!lu) return 0;
  for (const Pack& pack : lu->packs) {
    const auto trouve = trouver_pack(lu->packs, pack.id);
    if (!trouve || (*trouve)->id != pack.id) std::abort();
    (void)pack_du_territoire(pack, "fr");
  }
  return 0;
}
