// Random bytes as the stream a household sync session reads, under fixed
// keys: frames are read until one fails, as the session's reading side
// does (a summary, then batches until Fin). Any crash, sanitizer report or
// read that does not end is a finding.

#include <cstdio>
#include <cstdlib>

#include "flux_memoire.hpp"
#include "reseau_local/session_foyer.hpp"

namespace {

using namespace kavelo;
using namespace kavelo::moteur::reseau_local;

// Counts what it is given; sends nothing.
struct EchangeCompte final : EchangeFoyer {
  std::size_t lots = 0;
  Resultat<Octets> sommaire() override { return Octets{0}; }
  Resultat<std::vector<std::string>> lignes_a_envoyer(VueOctets) override { return std::vector<std::string>{}; }
  Resultat<std::pair<Octets, std::size_t>> lot_suivant(std::span<const std::string>) override {
    return std::pair{Octets{}, std::size_t{1}};
  }
  Resultat<std::uint64_t> appliquer_lot(VueOctets) override {
    ++lots;
    return 1;
  }
};

Cle32 cle_fixe(std::uint8_t graine) {
  Cle32 c;
  for (std::size_t i = 0; i < 32; ++i) c.data()[i] = static_cast<std::uint8_t>(graine + i);
  return c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  auto flux = std::make_shared<kavelo::fuzz::FluxMemoire>(VueOctets(donnees, taille));
  SessionScellee session{cle_fixe(1), cle_fixe(2), flux};
  EchangeCompte echange;
  if (lire_sommaire(session)) (void)recevoir_lots(session, echange);
  // Then frame by frame, whatever their kinds, until the stream fails.
  for (std::size_t tours = 0; tours < taille + 1; ++tours) {
    if (!lire_trame_foyer(session)) return 0;
  }
  std::fprintf(stderr, "trame_foyer_fuzz: more frames than bytes\n");
  std::abort();
}
