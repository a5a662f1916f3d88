// The household database's opening cost: the raw key needs no passphrase
// derivation, so opening and proving it should take well under a millisecond
// or two, far from the cost of a password-derived key.

#include <benchmark/benchmark.h>

#include "base/foyer.hpp"
#include "base/schema_foyer.hpp"
#include "base_essai.hpp"

namespace {

namespace fs = std::filesystem;
using namespace kavelo;
using namespace kavelo::moteur;
using kavelo::bench::BaseDEssai;

bool lire_membres(Base& base) {
  auto n = base.entier("SELECT count(*) FROM membres");
  return n && n->value_or(0) == 1;
}

// Open, key, prove, one read, close: what a reader of the file pays each time.
void OuvrirEtLire(benchmark::State& etat) {
  BaseDEssai essai;
  if (!essai.pret()) return etat.SkipWithError("base d'essai non créée");
  for (auto _ : etat) {
    auto base = ouvrir_base_chiffree(essai.chemin(), essai.cle());
    if (!base || !lire_membres(*base)) return etat.SkipWithError("ouverture ou lecture en échec");
  }
}
BENCHMARK(OuvrirEtLire)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// The read alone on a connection kept open, to tell the opening's share.
void LireSurBaseOuverte(benchmark::State& etat) {
  BaseDEssai essai;
  if (!essai.pret()) return etat.SkipWithError("base d'essai non créée");
  auto base = ouvrir_base_chiffree(essai.chemin(), essai.cle());
  if (!base) return etat.SkipWithError("ouverture en échec");
  for (auto _ : etat) {
    if (!lire_membres(*base)) return etat.SkipWithError("lecture en échec");
  }
}
BENCHMARK(LireSurBaseOuverte)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// Opening followed by the schema step, as at start-up and at each unlock.
void OuvrirEtPreparer(benchmark::State& etat) {
  BaseDEssai essai;
  if (!essai.pret()) return etat.SkipWithError("base d'essai non créée");
  for (auto _ : etat) {
    auto base = ouvrir_base_chiffree(essai.chemin(), essai.cle());
    if (!base) return etat.SkipWithError("ouverture en échec");
    auto prete = preparer_base_foyer(std::move(*base));
    if (!prete) return etat.SkipWithError("préparation en échec");
  }
}
BENCHMARK(OuvrirEtPreparer)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
