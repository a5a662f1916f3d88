// A new household's first wait: from starting tembra_pont on an empty data
// root to the lock-code form drawn in a browser. Goal: under 1 s (median of
// 5) on the development machine. Each repetition is a fresh bridge, data
// root and page; the browser is launched before the clock starts.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "processus_enfant.hpp"

namespace {

void DemarrageJusquAuCode(benchmark::State& etat) {
  for (auto _ : etat) {
    kavelo::test::ProcessusEnfant mesure(
        {"node", std::string(KAVELO_SOURCE_DIR) + "/bench/demarrage_page.mjs", std::string(KAVELO_BUILD_DIR)}, {});
    const auto ligne = mesure.ligne(std::chrono::seconds(120));
    mesure.attendre(std::chrono::seconds(30));
    if (!ligne) {
      etat.SkipWithError("the page did not draw the lock-code form");
      return;
    }
    etat.SetIterationTime(std::stod(*ligne) / 1000.0);
  }
}
BENCHMARK(DemarrageJusquAuCode)
    ->Iterations(1)
    ->Repetitions(5)
    ->UseManualTime()
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
