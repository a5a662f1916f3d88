// Random bytes as a radio payload and as one Wi-Fi-listed object. Any crash or
// sanitizer report is a finding; so is a payload that decodes but does not
// decode again the same once written back.

#include <cstdio>
#include <cstdlib>

#include "message/contenu.hpp"

namespace {

[[noreturn]] void constat(const char* texte) {
  std::fprintf(stderr, "contenu_fuzz: %s\n", texte);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace kavelo::radio;
  const VueOctets octets(donnees, taille);
  if (const auto lu = decoder_contenu_radio(octets)) {
    const auto ecrit = encoder_contenu_radio(*lu);
    const auto relu = decoder_contenu_radio(ecrit);
    if (!relu || *relu != *lu) constat("a decoded payload does not read back the same");
  }
  Lecteur lecteur{octets, 0};
  if (const auto objet = decoder_objet_radio(lecteur)) {
    if (lecteur.position > taille) constat("the object reader went past the end");
  }
  return 0;
}
