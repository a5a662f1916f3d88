// The household database's opening cost: the raw key needs no passphrase
// derivation, so opening and proving it should take well under a millisecond
// or two, far from the cost of a password-derived key.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "base/foyer.hpp"
#include "base/schema_foyer.hpp"

namespace {

namespace fs = std::filesystem;
using namespace kavelo;
using namespace kavelo::moteur;

// A prepared household database in a scratch folder, removed at the end.
class BaseDEssai {
 public:
  BaseDEssai() {
    std::string modele = (fs::temp_directory_path() / "kavelo-bench-XXXXXX").string();
    if (::mkdtemp(modele.data()) != nullptr) dossier_ = modele;
    for (std::size_t i = 0; i < 32; ++i) cle_.data()[i] = static_cast<std::uint8_t>(i * 7 + 3);
    auto base = ouvrir_base_chiffree(chemin(), cle_);
    if (base) {
      auto prete = preparer_base_foyer(std::move(*base));
      if (prete) {
        (void)prete->executer("INSERT INTO membres (prenom, categorie) VALUES ('Aline', 'adulte')");
        pret_ = true;
      }
    }
  }
  ~BaseDEssai() {
    std::error_code ec;
    if (!dossier_.empty()) fs::remove_all(dossier_, ec);
  }
  fs::path chemin() const { return dossier_ / "foyer" / "foyer.sqlite"; }
  const Cle32& cle() const { return cle_; }
  bool pret() const { return pret_ && !dossier_.empty(); }

 private:
  fs::path dossier_;
  Cle32 cle_;
  bool pret_ = false;
};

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
