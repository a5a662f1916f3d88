// A stream of radio frames from a few senders, cut from the random input:
// byte 0 of each record picks the sender and the time step, byte 1 the frame's
// length. The table must stay within its bounds whatever arrives.

#include <cstdio>
#include <cstdlib>

#include "fragment/fragment.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace kavelo::radio;
  Reassembleur table;
  std::uint64_t maintenant = 1'000'000;
  std::size_t i = 0;
  while (i + 2 <= taille) {
    const std::uint32_t emetteur = donnees[i] & 3;
    maintenant += static_cast<std::uint64_t>(donnees[i] >> 2) * 20'000;
    const std::size_t longueur = std::min<std::size_t>(donnees[i + 1], taille - i - 2);
    const VueOctets trame(donnees + i + 2, longueur);
    i += 2 + longueur;
    if (const auto r = reassembler_radio(table, emetteur, trame, maintenant); r && *r) {
      if ((*r)->size() > kMaxMorceaux * 255) std::abort();
    }
    if (table.entrees.size() > kMaxEntreesParEmetteur * 4) {
      std::fprintf(stderr, "reassemblage_fuzz: %zu entries for 4 senders\n", table.entrees.size());
      std::abort();
    }
    for (const auto& [cle, entree] : table.entrees) {
      if (entree.morceaux.empty() || entree.morceaux.size() > kMaxMorceaux) std::abort();
    }
  }
  return 0;
}
