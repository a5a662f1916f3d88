#pragma once
// Each call timed on its own, reported as the median and the 99th percentile
// in milliseconds: the figures the benchmarks' goals are set in.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace kavelo::bench {

// The median and the 99th percentile of the timed calls, as counters.
inline void publier_rangs(benchmark::State& etat, std::vector<double> durees) {
  if (durees.empty()) return;
  std::sort(durees.begin(), durees.end());
  const auto rang = [&](double q) {
    return durees[static_cast<std::size_t>(q * static_cast<double>(durees.size() - 1))];
  };
  etat.counters["p50_ms"] = rang(0.5);
  etat.counters["p99_ms"] = rang(0.99);
}

// `appel` answers whether the call succeeded; a failure ends the run.
template <class F>
void mesurer(benchmark::State& etat, F&& appel) {
  std::vector<double> durees;
  for (auto _ : etat) {
    const auto debut = std::chrono::steady_clock::now();
    if (!appel()) {
      etat.SkipWithError("la commande a échoué");
      return;
    }
    durees.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut)
            .count());
  }
  publier_rangs(etat, std::move(durees));
}

// The same, with `avant` run untimed before each call (a save that drops the
// kept answers, so that the call is measured as a first look); a failure of
// either ends the run.
template <class Avant, class F>
void mesurer_apres(benchmark::State& etat, Avant&& avant, F&& appel) {
  std::vector<double> durees;
  for (auto _ : etat) {
    etat.PauseTiming();
    const bool pret = avant();
    etat.ResumeTiming();
    if (!pret) {
      etat.SkipWithError("la préparation a échoué");
      return;
    }
    const auto debut = std::chrono::steady_clock::now();
    if (!appel()) {
      etat.SkipWithError("la commande a échoué");
      return;
    }
    durees.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut)
            .count());
  }
  publier_rangs(etat, std::move(durees));
}

}  // namespace kavelo::bench
