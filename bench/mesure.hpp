#pragma once
// What the command benchmarks share: one household command called as the
// dispatcher calls it, and the median and 99th percentile of its calls.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "base/etat_foyer.hpp"
#include "commandes/requete.hpp"
#include "json.hpp"

namespace kavelo::bench {

inline std::optional<app::Reponse> appeler(void (*commande)(app::RequetePage, moteur::EtatFoyer&),
                                           moteur::EtatFoyer& foyer, std::string nom, Json corps) {
  std::optional<app::Reponse> reponse;
  app::RequetePage r;
  r.nom = std::move(nom);
  r.corps = std::move(corps);
  r.canal = app::CanalReponse([&](app::Reponse rep) { reponse = std::move(rep); });
  commande(std::move(r), foyer);
  return reponse;
}

// Times each call and reports the median and the 99th percentile in ms.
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
  std::sort(durees.begin(), durees.end());
  const auto rang = [&](double q) {
    return durees[static_cast<std::size_t>(q * static_cast<double>(durees.size() - 1))];
  };
  etat.counters["p50_ms"] = rang(0.5);
  etat.counters["p99_ms"] = rang(0.99);
}

}  // namespace kavelo::bench
