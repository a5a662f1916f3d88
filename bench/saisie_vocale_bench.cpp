// Dictated sentences read without a model, in sentences per second: the
// supply reading, the household reading, and the consumption segmentation
// and matching against 500 stock articles. Then the program's own time
// around one transcription of a 10-second recording captured at 48 kHz in
// stereo, with a stand-in tool that answers at once: mix-down, resampling,
// the WAV file in the private folder, the tool's start and wait, its output
// read and cleaned, the file deleted (median and 99th percentile, ms).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dossier_temporaire.hpp"
#include "mesure.hpp"
#include "saisie_vocale/article_dicte.hpp"
#include "saisie_vocale/consommations_dictees.hpp"
#include "saisie_vocale/echantillons.hpp"
#include "saisie_vocale/foyer_dicte.hpp"
#include "saisie_vocale/transcription.hpp"

namespace {

using namespace kavelo;
namespace sv = moteur::saisie_vocale;
namespace fs = std::filesystem;

const std::vector<std::string>& phrases() {
  static const std::vector<std::string> p = [] {
    const char* base[] = {
        "3 boîtes de thon périmées le 12/05/2026 dans le garage",
        "2 bouteilles d'eau de 1,5 litre",
        "two packs of water in the cellar",
        "ajoute du riz dans la cave",
        "une boîte de sardines à la cave",
        "2 kg de riz dans 6 mois",
        "10 piles AA best before 12/2026",
        "deux adultes, trois enfants et un chien",
        "j'ai bu 3 litres d'eau et mangé un kilo de riz",
        "I drank two bottles of water and ate a can of tuna",
    };
    std::vector<std::string> v;
    for (int i = 0; i < 100; ++i)
      for (const char* b : base) v.emplace_back(b);
    return v;
  }();
  return p;
}

void BM_LireArticleDicte(benchmark::State& etat) {
  const std::vector<std::string> lieux = {"Garage", "Cave", "Cellier"};
  for (auto _ : etat)
    for (const auto& p : phrases()) benchmark::DoNotOptimize(sv::lire_article_dicte(p, lieux, "2025-08-31"));
  etat.SetItemsProcessed(etat.iterations() * static_cast<std::int64_t>(phrases().size()));
}
BENCHMARK(BM_LireArticleDicte)->Unit(benchmark::kMillisecond);

void BM_LireFoyerDicte(benchmark::State& etat) {
  for (auto _ : etat)
    for (const auto& p : phrases()) benchmark::DoNotOptimize(sv::lire_foyer_dicte(p));
  etat.SetItemsProcessed(etat.iterations() * static_cast<std::int64_t>(phrases().size()));
}
BENCHMARK(BM_LireFoyerDicte)->Unit(benchmark::kMillisecond);

void BM_LireConsommationsDictees(benchmark::State& etat) {
  std::vector<sv::CandidatConsommation> candidats;
  const char* noms[] = {"Bouteille d'eau", "Riz basmati", "Thon au naturel", "Lentilles vertes", "Piles AA"};
  const char* categories[] = {"eau", "nourriture", "nourriture", "nourriture", "energie"};
  const char* unites[] = {"bouteille", "kg", "boîte", "kg", "pile"};
  for (int i = 0; i < 500; ++i)
    candidats.push_back({i + 1, std::nullopt, {categories[i % 5], noms[i % 5] + std::string(" ") + std::to_string(i),
                                               unites[i % 5], ""},
                         10, std::nullopt, i % 5 == 0 ? std::optional<double>(1.5) : std::nullopt});
  for (auto _ : etat)
    for (const auto& p : phrases()) benchmark::DoNotOptimize(sv::lire_consommations_dictees(p, "2025-08-31", candidats));
  etat.SetItemsProcessed(etat.iterations() * static_cast<std::int64_t>(phrases().size()));
}
BENCHMARK(BM_LireConsommationsDictees)->Unit(benchmark::kMillisecond);

void BM_TourDeTranscription(benchmark::State& etat) {
  test::DossierTemporaire dossier;
  fs::create_directories(dossier.chemin() / "donnees" / "modeles");
  std::ofstream(dossier.chemin() / "donnees" / "modeles" / "ggml-base.bin") << "modele";
  const fs::path outil = dossier.chemin() / "outil";
  std::ofstream(outil) << "#!/bin/sh\nprintf ' Deux bouteilles d eau.\\n'\n";
  fs::permissions(outil, fs::perms::owner_all);
  ::setenv("TEMBRA_WHISPER", outil.c_str(), 1);
  const app::OutilsDictee outils{dossier.chemin(), dossier.chemin() / "donnees", std::nullopt};
  std::vector<std::int16_t> stereo(48000 * 10 * 2);
  for (std::size_t i = 0; i < stereo.size(); ++i) stereo[i] = static_cast<std::int16_t>((i * 7919) % 20000 - 10000);
  const auto prive = app::dossier_sons_prives();
  if (!prive) {
    etat.SkipWithError("dossier privé");
    return;
  }
  const fs::path wav = *prive / ("tembra-banc-" + std::to_string(::getpid()) + ".wav");
  bench::mesurer(etat, [&] {
    const auto mono = app::melanger_mono<std::int16_t>(stereo, 2);
    const auto a16k = app::reechantillonner_16k(mono, 48000);
    if (!app::ecrire_wav(wav, a16k)) return false;
    const auto texte = app::transcrire_fichier(outils, wav, app::kInviteDictee, app::LangueDictee::francais);
    std::error_code ec;
    fs::remove(wav, ec);
    return texte.has_value() && !texte->empty();
  });
  ::unsetenv("TEMBRA_WHISPER");
}
BENCHMARK(BM_TourDeTranscription)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
