// Random bytes as a FromRadio message of the mesh module and as each inner
// payload the station loops read. Any crash or sanitizer report is a finding.

#include "maillage/module.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace kavelo::radio;
  const VueOctets octets(donnees, taille);
  (void)lire_depuis_radio(octets);
  (void)lire_position_maillage(octets);
  (void)lire_info_noeud(octets);
  (void)lire_champ_mesures(octets);
  (void)lire_champ_101(octets);
  (void)lire_reglages_canal(octets);
  return 0;
}
