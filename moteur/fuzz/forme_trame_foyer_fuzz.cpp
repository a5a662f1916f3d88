// Random bytes as the first plaintext bytes of a household frame, judged
// one prefix after another against a length 1 to 256 bytes longer (the
// first byte says how much): a verdict never softens as bytes come (what
// is impossible stays so, where the meaning ends stays put), and the end of
// the meaning is never past what was seen. Any crash, sanitizer report or
// broken rule is a finding.

#include <cstdio>
#include <cstdlib>

#include "reseau_local/forme_trame_foyer.hpp"

namespace {

using kavelo::moteur::reseau_local::FormeTrameFoyer;
using kavelo::moteur::reseau_local::forme_trame_foyer;

[[noreturn]] void constat(const char* regle, std::size_t n) {
  std::fprintf(stderr, "forme_trame_foyer_fuzz: %s, after %zu bytes\n", regle, n);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  if (taille < 2) return 0;
  const std::size_t total = taille - 1 + 1 + donnees[0];
  const std::span<const std::uint8_t> clair(donnees + 1, taille - 1);
  FormeTrameFoyer avant;
  for (std::size_t n = 1; n <= clair.size(); ++n) {
    const FormeTrameFoyer f = forme_trame_foyer(clair.first(n), total);
    if (f.etat == FormeTrameFoyer::Etat::Finie && (f.fin == 0 || f.fin > n)) constat("meaning ends past the bytes seen", n);
    if (avant.etat == FormeTrameFoyer::Etat::Impossible && f.etat != FormeTrameFoyer::Etat::Impossible)
      constat("an impossible beginning became possible", n);
    if (avant.etat == FormeTrameFoyer::Etat::Finie && (f.etat != FormeTrameFoyer::Etat::Finie || f.fin != avant.fin))
      constat("where the meaning ends moved", n);
    avant = f;
  }
  return 0;
}
