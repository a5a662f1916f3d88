// The signature file of a package from outside: any bytes give a signature
// or none, never a fault; a signature is read only from exactly 64 bytes or
// from a text of at most 4 KiB, and its hexadecimal form reads back to it.

#include <cstdint>
#include <cstdlib>
#include <span>

#include "packs/empreinte.hpp"
#include "packs/signature.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace kavelo::moteur::packs;
  const auto signature = decoder_signature(std::span(donnees, taille));
  if (!signature) return 0;
  if (taille != 64 && taille > kTailleMaxSignature) std::abort();
  const std::string hex = hex_minuscules(*signature);
  const auto relue = decoder_signature(std::span(reinterpret_cast<const std::uint8_t*>(hex.data()), hex.size()));
  if (!relue || *relue != *signature) std::abort();
  return 0;
}
