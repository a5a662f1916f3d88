// Random datagrams to an open invitation under a fixed number. Any crash or
// sanitizer report is a finding; so is an inviter that answers more
// distinct requests than an invitation allows.

#include <cstdio>

#include "appairage_fuzz_commun.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace fuzz_appairage;
  static const kavelo::SecretVariable p = phrase();
  static const kavelo::SecretVariable c = charge();
  InvitantAppairage invitant(p, c, alea_fixe());
  SocketScripte socket;
  for (const DatagrammeRecu& d : decouper({donnees, taille})) {
    if (invitant.traiter(d, socket)) break;
  }
  if (invitant.demandes() > kDemandesParInvitation) {
    std::fprintf(stderr, "appairage_invitant_fuzz: %zu distinct requests answered\n", invitant.demandes());
    std::abort();
  }
  return 0;
}
