// Random datagrams as the replies a joiner receives in one pass, under a
// fixed number and session. Any crash or sanitizer report is a finding; so
// is a payload taken without the acknowledgement being sent.

#include <chrono>
#include <cstdio>

#include "appairage_fuzz_commun.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace fuzz_appairage;
  static const kavelo::SecretVariable p = phrase();
  SocketScripte socket;
  socket.a_recevoir.push_back(decouper({donnees, taille}));
  OptionsRejoindre options;
  options.alea = alea_fixe();
  options.delai = std::chrono::milliseconds(0);
  const auto lue = demander_appairage(socket, "Cuisine", p, options);
  if (lue && socket.envoyes.size() != kRepetitionsAccuse) {
    std::fprintf(stderr, "appairage_rejoint_fuzz: a payload taken without its acknowledgement\n");
    std::abort();
  }
  return 0;
}
