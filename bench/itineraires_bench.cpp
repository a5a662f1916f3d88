// The routing program on a generated grid town of 320 x 320 junctions (about
// 204,000 street segments 100 m apart, several classes, one street in five
// one-way, a few closed to cars), compiled by `construire` from a generated
// .osm.pbf: the compilation (time, peak memory, graph size), the service's
// start until it answers (on the grid and on the fixture town), then 1,000
// random routes by car and on foot and 15- and 30-minute isochrones on foot
// and by car from 100 random origins, each through its HTTP interface on
// loopback, with the time spent in the search beside it. Goals: a route's
// p99 below 50 ms, an isochrone's below 200 ms, ready in under 1 s on the
// fixture town.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>
#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "dossier_temporaire.hpp"
#include "mesure.hpp"
#include "processus.hpp"
#include "processus_enfant.hpp"

namespace kavelo::bench {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Horloge = std::chrono::steady_clock;

constexpr int kCote = 320;

std::uint16_t port_libre() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t n = sizeof a;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
  ::close(s);
  return ntohs(a.sin_port);
}

fs::path programme() { return fs::path(KAVELO_BUILD_DIR) / "tembra_itineraires"; }

// A service started on a graph, and how long it took to answer /status.
struct Service {
  std::uint16_t port = port_libre();
  std::unique_ptr<test::ProcessusEnfant> processus;
  double pret_ms = 0;
  Service(const test::DossierTemporaire& d, const fs::path& tuiles) {
    const fs::path conf = d / ("configuration-" + std::to_string(port) + ".json");
    std::ofstream(conf) << json{{"mjolnir", {{"tile_dir", tuiles.string()}}},
                                {"httpd", {{"service", {{"listen", "tcp://127.0.0.1:" + std::to_string(port)}}}}}}
                               .dump();
    const auto debut = Horloge::now();
    processus = std::make_unique<test::ProcessusEnfant>(
        std::vector<std::string>{programme().string(), conf.string(), "2"}, std::vector<std::pair<std::string, std::string>>{});
    httplib::Client c("127.0.0.1", port);
    c.set_connection_timeout(0, 100'000);
    for (int i = 0; i < 2000; ++i) {
      auto r = c.Get("/status");
      if (r && r->status == 200) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    pret_ms = std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
  }
};

struct Grille {
  test::DossierTemporaire dossier;
  fs::path tuiles = dossier / "reseau" / "tuiles";
  double construction_s = 0;
  std::string bilan;
  std::uintmax_t taille_graphe = 0;
  std::vector<std::pair<double, double>> noeuds;  // lon, lat
  std::unique_ptr<Service> service;

  Grille() {
    const fs::path source = KAVELO_SOURCE_DIR;
    const fs::path osm = dossier / "grille.osm", pbf = dossier / "grille.osm.pbf";
    test::executer_programme({"python3", (source / "itineraires/tests/donnees/grille_essai.py").string(),
                              std::to_string(kCote), osm.string()});
    test::executer_programme({"osmium", "cat", "--no-progress", "-o", pbf.string(), osm.string()});
    const auto debut = Horloge::now();
    const auto sortie = test::executer_programme({programme().string(), "construire", pbf.string(), tuiles.string()});
    construction_s = std::chrono::duration<double>(Horloge::now() - debut).count();
    bilan = sortie.sortie;
    taille_graphe = fs::file_size(tuiles / "reseau.graphe");
    std::ifstream f(osm);
    for (std::string l; std::getline(f, l);) {
      if (!l.starts_with("  <node")) continue;
      const double lat = std::stod(l.substr(l.find("lat=\"") + 5));
      const double lon = std::stod(l.substr(l.find("lon=\"") + 5));
      noeuds.emplace_back(lon, lat);
    }
    service = std::make_unique<Service>(dossier, tuiles);
  }
};

Grille& grille() {
  static Grille g;
  return g;
}

json lieu(const std::pair<double, double>& p) { return {{"lon", p.first}, {"lat", p.second}}; }

void Itineraires_Construction(benchmark::State& etat) {
  Grille& g = grille();
  for (auto _ : etat) benchmark::DoNotOptimize(g.taille_graphe);
  std::printf("grille %d x %d : %s", kCote, kCote, g.bilan.c_str());
  etat.counters["construction_s"] = g.construction_s;
  etat.counters["graphe_mio"] = static_cast<double>(g.taille_graphe) / (1024.0 * 1024.0);
  etat.counters["pret_grille_ms"] = g.service->pret_ms;
}
BENCHMARK(Itineraires_Construction)->Iterations(1)->Unit(benchmark::kMillisecond);

void Itineraires_PretVilleEssai(benchmark::State& etat) {
  test::DossierTemporaire d;
  const fs::path source = KAVELO_SOURCE_DIR;
  test::executer_programme({"bash", (source / "app/tests/itineraires/installer_ville_essai.sh").string(),
                            (d / "donnees").string(), KAVELO_BUILD_DIR});
  std::vector<double> durees;
  for (auto _ : etat) {
    Service s(d, d / "donnees/carte/itineraires/reseau/tuiles");
    durees.push_back(s.pret_ms);
  }
  publier_rangs(etat, durees);  // goal: below 1000 ms
}
BENCHMARK(Itineraires_PretVilleEssai)->Iterations(20)->Unit(benchmark::kMillisecond);

// `n` requests between random nodes; the search's own time beside each.
void mesurer_requetes(benchmark::State& etat, const std::string& chemin, int n,
                      const std::function<json(std::mt19937&)>& corps) {
  Grille& g = grille();
  httplib::Client c("127.0.0.1", g.service->port);
  c.set_read_timeout(60, 0);
  std::mt19937 hasard(20261229);
  std::vector<double> durees, recherches;
  for (auto _ : etat) {
    for (int i = 0; i < n; ++i) {
      const std::string texte = corps(hasard).dump();
      const auto debut = Horloge::now();
      auto r = c.Post(chemin, texte, "application/json");
      const double ms = std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
      if (!r || (r->status != 200 && r->status != 400)) {
        etat.SkipWithError("requête échouée");
        return;
      }
      durees.push_back(ms);
      const std::string recherche = r->get_header_value("X-Duree-Recherche-Ms");
      recherches.push_back(recherche.empty() ? 0.0 : std::stod(recherche));
    }
  }
  publier_rangs(etat, durees);
  std::sort(recherches.begin(), recherches.end());
  etat.counters["recherche_p50_ms"] = recherches[recherches.size() / 2];
  etat.counters["recherche_p99_ms"] = recherches[static_cast<std::size_t>(0.99 * static_cast<double>(recherches.size() - 1))];
}

void Itineraires_Route(benchmark::State& etat, const char* costing) {
  Grille& g = grille();
  std::uniform_int_distribution<std::size_t> choix(0, g.noeuds.size() - 1);
  mesurer_requetes(etat, "/route", 1000, [&](std::mt19937& h) {
    return json{{"locations", {lieu(g.noeuds[choix(h)]), lieu(g.noeuds[choix(h)])}},
                {"costing", costing},
                {"costing_options", json::object()},
                {"exclude_polygons", json::array()},
                {"units", "kilometers"},
                {"language", "fr-FR"}};
  });  // goal: p99 below 50 ms
}
BENCHMARK_CAPTURE(Itineraires_Route, voiture, "auto")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Itineraires_Route, pied, "pedestrian")->Iterations(1)->Unit(benchmark::kMillisecond);

void Itineraires_Isochrone(benchmark::State& etat, const char* costing, int minutes) {
  Grille& g = grille();
  std::uniform_int_distribution<std::size_t> choix(0, g.noeuds.size() - 1);
  mesurer_requetes(etat, "/isochrone", 100, [&](std::mt19937& h) {
    return json{{"locations", {lieu(g.noeuds[choix(h)])}}, {"costing", costing},
                {"exclude_polygons", json::array()},        {"contours", {{{"time", minutes}}}},
                {"polygons", true},                         {"denoise", 0.5},
                {"generalize", 50}};
  });  // goal: p99 below 200 ms
}
BENCHMARK_CAPTURE(Itineraires_Isochrone, pied_15, "pedestrian", 15)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Itineraires_Isochrone, pied_30, "pedestrian", 30)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Itineraires_Isochrone, voiture_15, "auto", 15)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Itineraires_Isochrone, voiture_30, "auto", 30)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavelo::bench
