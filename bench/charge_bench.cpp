// Reads under load through the loopback bridge, on a household of 1,000
// members: `membres` alone, the same read from 16 clients at once (reads
// should scale with the cores, not queue behind one another), and a read's
// latency while 16 clients send mixed reads and writes (it should not queue
// behind the writes). The goal: 16 readers at least 5 times the throughput
// of one on 8 cores; a read's p99 under the mixed load within 3 times its
// time alone.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "json.hpp"
#include "pont_bench.hpp"

namespace {

using kavelo::Json;
using kavelo::bench::Pont;

constexpr int kMembres = 1000;
constexpr int kClients = 16;

// The bridge with its household, made once for the whole run.
Pont& foyer() {
  static Pont* pont = [] {
    auto* p = new Pont();
    if (p->port == 0) return p;
    httplib::Client client("127.0.0.1", p->port);
    client.set_keep_alive(true);
    for (int i = 0; i < kMembres; ++i) {
      const std::string corps =
          Json{{"membre", {{"prenom", "Membre " + std::to_string(i)}, {"categorie", i % 5 ? "adulte" : "enfant"},
                           {"annee_naissance", 1950 + i % 70}, {"traitements", ""}, {"allergies", ""},
                           {"notes", std::string(80, 'n')}}}}
              .dump();
      client.Post("/ipc/enregistrer_membre", {{"X-Jeton", p->jeton}}, corps, "application/json");
    }
    return p;
  }();
  return *pont;
}

httplib::Client client_de(const Pont& pont) {
  httplib::Client c("127.0.0.1", pont.port);
  c.set_keep_alive(true);
  c.set_tcp_nodelay(true);
  c.set_read_timeout(60, 0);
  return c;
}

// `membres` by one client, then by 16 at once: items per second is the
// throughput of the whole bridge.
void LireMembres(benchmark::State& etat) {
  Pont& pont = foyer();
  if (pont.port == 0) return etat.SkipWithError("tembra_pont did not start");
  auto client = client_de(pont);
  const httplib::Headers entetes = {{"X-Jeton", pont.jeton}};
  for (auto _ : etat) {
    auto r = client.Post("/ipc/membres", entetes, "{}", "application/json");
    if (!r || r->status != 200) return etat.SkipWithError("membres failed");
    benchmark::DoNotOptimize(r->body);
  }
  etat.SetItemsProcessed(etat.iterations());
}
BENCHMARK(LireMembres)->UseRealTime()->Unit(benchmark::kMillisecond)->Threads(1)->Threads(kClients);

double centile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

// 16 clients for a few seconds, each sending a mix of reads (`membres`, a
// bag, the papers) and writes (a member's notes, a bag article): the p50
// and p99 of the read `membres` and of each write, in milliseconds.
void ChargeMixte(benchmark::State& etat) {
  Pont& pont = foyer();
  if (pont.port == 0) return etat.SkipWithError("tembra_pont did not start");
  std::mutex mutex;
  std::vector<double> lectures, membres_ecrits, articles_ecrits;
  for (auto _ : etat) {
    std::atomic<bool> fin{false};
    std::vector<std::thread> fils;
    for (int k = 0; k < kClients; ++k) {
      fils.emplace_back([&, k] {
        auto client = client_de(pont);
        const httplib::Headers entetes = {{"X-Jeton", pont.jeton}};
        std::vector<double> l, m, a;
        for (int i = 0; !fin.load(); ++i) {
          const int genre = (i + k) % 4;
          std::string commande = "membres", corps = "{}";
          if (genre == 1) {
            commande = "enregistrer_membre";
            corps = Json{{"membre", {{"id", k + 1}, {"prenom", "Membre " + std::to_string(k)},
                                     {"categorie", "adulte"}, {"traitements", ""}, {"allergies", ""},
                                     {"notes", "charge " + std::to_string(i)}}}}
                        .dump();
          } else if (genre == 3) {
            commande = "enregistrer_article_sac";
            corps = Json{{"article", {{"membre_id", k + 1}, {"nom", "Article " + std::to_string(i)},
                                      {"quantite", 1}, {"present", true}}}}
                        .dump();
          }
          const auto debut = std::chrono::steady_clock::now();
          auto r = client.Post(("/ipc/" + commande).c_str(), entetes, corps, "application/json");
          const double ms =
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
          if (!r || r->status != 200) break;
          (genre == 1 ? m : genre == 3 ? a : l).push_back(ms);
        }
        std::lock_guard verrou(mutex);
        lectures.insert(lectures.end(), l.begin(), l.end());
        membres_ecrits.insert(membres_ecrits.end(), m.begin(), m.end());
        articles_ecrits.insert(articles_ecrits.end(), a.begin(), a.end());
      });
    }
    std::this_thread::sleep_for(std::chrono::seconds(5));
    fin.store(true);
    for (auto& f : fils) f.join();
  }
  etat.counters["membres_p50_ms"] = centile(lectures, 0.5);
  etat.counters["membres_p99_ms"] = centile(lectures, 0.99);
  etat.counters["enregistrer_membre_p50_ms"] = centile(membres_ecrits, 0.5);
  etat.counters["enregistrer_membre_p99_ms"] = centile(membres_ecrits, 0.99);
  etat.counters["enregistrer_article_p50_ms"] = centile(articles_ecrits, 0.5);
  etat.counters["enregistrer_article_p99_ms"] = centile(articles_ecrits, 0.99);
  etat.counters["commandes"] =
      static_cast<double>(lectures.size() + membres_ecrits.size() + articles_ecrits.size());
}
BENCHMARK(ChargeMixte)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
