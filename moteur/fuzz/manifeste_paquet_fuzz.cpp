// The manifest of a package from outside: any bytes give a manifest or a
// refusal, never a fault, and a manifest read writes back to a text that
// reads to the same record.

#include <cstdint>
#include <cstdlib>
#include <span>

#include "packs/manifeste.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace kavelo::moteur::packs;
  const auto lu = lire_manifeste(std::span(donnees, taille));
  if (!lu) return 0;
  const std::string texte = kavelo::Json(*lu).dump();
  const auto relu = lire_manifeste(std::string_view(texte));
  if (!relu) std::abort();
  if (kavelo::Json(*relu).dump() != texte) std::abort();
  return 0;
}
