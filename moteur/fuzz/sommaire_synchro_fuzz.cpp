// Random bytes as a linked device's sync summary. Any crash or sanitizer
// report is a finding; so is a summary read that does not read back the same
// once written again.

#include <cstdio>
#include <cstdlib>

#include "synchro/echange_foyer.hpp"

namespace {

void ecrire_entier(kavelo::Octets& o, std::uint64_t v) {
  while (v >= 0x80) {
    o.push_back(static_cast<std::uint8_t>(v | 0x80));
    v >>= 7;
  }
  o.push_back(static_cast<std::uint8_t>(v));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace kavelo::moteur;
  const auto lu = lire_sommaire_synchro({donnees, taille});
  if (!lu) return 0;
  kavelo::Octets relu;
  ecrire_entier(relu, lu->size());
  for (const auto& [uid, v] : *lu) {
    ecrire_entier(relu, uid.size());
    relu.insert(relu.end(), uid.begin(), uid.end());
    ecrire_entier(relu, (static_cast<std::uint64_t>(v.lamport) << 1) ^ static_cast<std::uint64_t>(v.lamport >> 63));
    ecrire_entier(relu, (static_cast<std::uint64_t>(v.appareil) << 1) ^ static_cast<std::uint64_t>(v.appareil >> 63));
  }
  const auto encore = lire_sommaire_synchro(relu);
  if (!encore || encore->size() != lu->size()) {
    std::fprintf(stderr, "sommaire_synchro_fuzz: a summary does not read back the same\n");
    std::abort();
  }
  for (std::size_t i = 0; i < lu->size(); ++i) {
    if ((*encore)[i].first != (*lu)[i].first || (*encore)[i].second.lamport != (*lu)[i].second.lamport ||
        (*encore)[i].second.appareil != (*lu)[i].second.appareil) {
      std::fprintf(stderr, "sommaire_synchro_fuzz: an entry does not read back the same\n");
      std::abort();
    }
  }
  return 0;
}
