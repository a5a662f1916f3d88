// The start of the bridge: from starting tembra_pont to its first line
// (every state built, every background thread running, the port listening),
// ten starts on a fresh data root and ten on a copy of the reference
// household. Goal: under 1 s at p99.
#include <benchmark/benchmark.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "dossier_temporaire.hpp"
#include "foyer_reference.hpp"
#include "processus_enfant.hpp"

namespace {

namespace fs = std::filesystem;

double centile_99(const std::vector<double>& valeurs) {
  std::vector<double> triees = valeurs;
  std::sort(triees.begin(), triees.end());
  const auto rang = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(triees.size()))) - 1;
  return triees[std::min(rang, triees.size() - 1)];
}

// One start on a root that `preparer` fills; the time to the first line.
void DemarrerPont(benchmark::State& etat, bool reference) {
  for (auto _ : etat) {
    etat.PauseTiming();
    kavelo::test::DossierTemporaire dossier;
    const fs::path racine = dossier / "racine";
    fs::create_directories(racine);
    if (reference && !kavelo::bench::copier_racine_reference(racine)) {
      etat.SkipWithError("the reference household could not be written");
      return;
    }
    etat.ResumeTiming();
    const auto debut = std::chrono::steady_clock::now();
    kavelo::test::ProcessusEnfant pont({std::string(KAVELO_BUILD_DIR) + "/tembra_pont"},
                                       {{"TEMBRA_RACINE", racine.string()},
                                        {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kavelo-sans-bus"}});
    const auto ligne = pont.ligne(std::chrono::seconds(120));
    const std::chrono::duration<double> duree = std::chrono::steady_clock::now() - debut;
    pont.signaler(SIGTERM);
    (void)pont.attendre(std::chrono::seconds(30));
    if (!ligne || !ligne->starts_with("PONT ")) {
      etat.SkipWithError("the bridge printed no first line");
      return;
    }
    etat.SetIterationTime(duree.count());
  }
}
BENCHMARK_CAPTURE(DemarrerPont, racine_neuve, false)
    ->Iterations(1)
    ->Repetitions(10)
    ->UseManualTime()
    ->ComputeStatistics("p99", centile_99)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DemarrerPont, foyer_reference, true)
    ->Iterations(1)
    ->Repetitions(10)
    ->UseManualTime()
    ->ComputeStatistics("p99", centile_99)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
