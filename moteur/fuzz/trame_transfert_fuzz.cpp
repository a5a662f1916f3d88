// Random bytes as the stream of a file-transfer session under fixed keys:
// frames are opened and decoded as the transfer reader does until one
// fails. Any crash, sanitizer report or read that does not end is a finding.

#include <cstdio>
#include <cstdlib>

#include "flux_memoire.hpp"
#include "reseau_local/trame_transfert.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace kavelo;
  using namespace kavelo::moteur::reseau_local;
  Cle32 cle;
  for (std::size_t i = 0; i < 32; ++i) cle.data()[i] = static_cast<std::uint8_t>(5 + i);
  auto flux = std::make_shared<kavelo::fuzz::FluxMemoire>(VueOctets(donnees, taille));
  SessionScellee session{cle, cle, flux};
  const radio::SourceTrames source = source_trames(session, std::chrono::seconds(1));
  for (std::size_t tours = 0; tours < taille + 1; ++tours) {
    if (!radio::lire_reponse_transfert(source)) return 0;
  }
  std::fprintf(stderr, "trame_transfert_fuzz: more frames than bytes\n");
  std::abort();
}
