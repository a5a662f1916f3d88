// The dispatcher's selection of a command by name, and a whole command round
// trip through the loopback bridge.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <signal.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <sstream>

#include "noyau/aiguillage.hpp"
#include "pont_bench.hpp"

// Counts allocations, to show that the selection makes none. The replacements
// pair malloc with free themselves; g++ cannot see that once inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<long> g_allocations{0};
}
void* operator new(std::size_t taille) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(taille == 0 ? 1 : taille)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

using namespace std::chrono_literals;

void selection(benchmark::State& etat, std::string nom) {
  const long avant = g_allocations.load();
  for (auto _ : etat) {
    std::string_view vue = nom;
    benchmark::DoNotOptimize(vue);
    benchmark::DoNotOptimize(kavelo::app::trouver_commande(vue));
  }
  etat.counters["allocations"] = static_cast<double>(g_allocations.load() - avant);
}
BENCHMARK_CAPTURE(selection, connue, std::string("definir_langue"));
BENCHMARK_CAPTURE(selection, inconnue_meme_longueur, std::string("definir_langux"));
BENCHMARK_CAPTURE(selection, inconnue_longueur_vide, std::string("inconnue"));
BENCHMARK_CAPTURE(selection, trop_longue, std::string(34, 'a'));

using kavelo::bench::Pont;

void aller_retour_pont(benchmark::State& etat, std::string nom, std::string corps) {
  static Pont pont;
  if (pont.port == 0) {
    etat.SkipWithError("tembra_pont did not start");
    return;
  }
  httplib::Client client("127.0.0.1", pont.port);
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);
  const httplib::Headers entetes = {{"X-Jeton", pont.jeton}};
  const std::string chemin = "/ipc/" + nom;
  for (auto _ : etat) {
    auto r = client.Post(chemin.c_str(), entetes, corps, "application/json");
    if (!r || r->status >= 500) {
      etat.SkipWithError("the bridge did not answer");
      break;
    }
    benchmark::DoNotOptimize(r->body);
  }
}
BENCHMARK_CAPTURE(aller_retour_pont, definir_langue, std::string("definir_langue"),
                  std::string(R"({"langue":"fr"})"))
    ->UseRealTime();
BENCHMARK_CAPTURE(aller_retour_pont, nom_inconnu, std::string("inconnue"), std::string("{}"))
    ->UseRealTime();

}  // namespace
