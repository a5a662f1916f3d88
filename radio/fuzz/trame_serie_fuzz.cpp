// Random bytes as the module's serial line, read in pieces whose sizes come
// from the input, with the station's own check of each frame's message. Any
// crash or sanitizer report is a finding; so are a frame over 512 bytes or
// one the check refuses, more held than one incomplete frame, pieces that
// give other frames or another count of skipped ones than the whole stream
// read at once, and a quiet line that leaves a frame still waiting.

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "liaison/trame_serie.hpp"
#include "maillage/module.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace kavelo::radio;
  if (taille == 0) return 0;
  const std::size_t pas = 1 + donnees[0] % 64;
  const VueOctets flot(donnees + 1, taille - 1);
  LecteurTramesSerie entier(message_module_lisible);
  std::vector<Octets> tout;
  entier.ajouter(flot, tout);
  LecteurTramesSerie morceaux(message_module_lisible);
  std::vector<Octets> par_morceaux;
  for (std::size_t i = 0; i < flot.size(); i += pas) {
    morceaux.ajouter(flot.subspan(i, std::min(pas, flot.size() - i)), par_morceaux);
    if (morceaux.en_attente() > kMaxMessageSerie + 3) std::abort();
  }
  for (const auto& m : tout) {
    if (m.size() > kMaxMessageSerie || !message_module_lisible(m)) std::abort();
  }
  if (tout != par_morceaux || entier.en_attente() != morceaux.en_attente() ||
      entier.trames_ignorees() != morceaux.trames_ignorees()) {
    std::fprintf(stderr, "trame_serie_fuzz: pieces and the whole stream disagree\n");
    std::abort();
  }
  entier.abandonner_incompletes(tout);
  if (entier.trame_incomplete() || entier.en_attente() > 3) {
    std::fprintf(stderr, "trame_serie_fuzz: a frame still waits on a quiet line\n");
    std::abort();
  }
  return 0;
}
