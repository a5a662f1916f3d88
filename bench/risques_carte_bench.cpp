// The map layers the dashboard reads for every place: the hazard-site load
// from cold (goal: under one second) and from its cache, the zones at a point
// over a large zone database, and the review's map and national steps for one
// place against the loaded list (goal: well under 5 ms each).

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "../moteur/tests/cartes/carte_essai.hpp"
#include "cartes/bases_carte.hpp"
#include "cartes/sites_risque.hpp"
#include "cartes/zones.hpp"
#include "dossier_temporaire.hpp"
#include "json.hpp"
#include "mesure.hpp"
#include "preparation/aleas_carte.hpp"
#include "preparation/textes_nationaux.hpp"

namespace {

namespace fs = std::filesystem;
using namespace kavelo;
using namespace kavelo::moteur;

// A data root holding 200 nuclear features, 5,000 industrial results, 500
// rows of risques-uk.sqlite and two place databases of 20,000 rows, half of
// which repeat a JSON site; and a zone database of 2,000 zones of 500 points.
class Carte {
 public:
  Carte() {
    std::string modele = (fs::temp_directory_path() / "kavelo-bench-carte-XXXXXX").string();
    if (::mkdtemp(modele.data()) == nullptr) return;
    racine_ = modele;
    std::mt19937 alea(7);
    std::uniform_real_distribution<double> lon(-5, 8), lat(42, 51);
    std::vector<test_carte::LigneRisque> json_sites;
    Json nucleaires = Json::array();
    for (int i = 0; i < 200; ++i) {
      const double x = lon(alea), y = lat(alea);
      nucleaires.push_back({{"type", "Feature"},
                            {"properties",
                             {{"site", "Centrale d'essai " + std::to_string(i)},
                              {"rayon_ppi", std::to_string(10000 + i * 50)},
                              {"risque_iode", i % 2 ? "t" : "f"}}},
                            {"geometry", {{"type", "Point"}, {"coordinates", {x, y}}}}});
      json_sites.push_back({"Centrale d'essai " + std::to_string(i), "nucleaire", x, y});
    }
    Json seveso = Json::array();
    for (int i = 0; i < 5000; ++i) {
      const double x = lon(alea), y = lat(alea);
      seveso.push_back({{"nom_ets", "Dépôt " + std::to_string(i)},
                        {"commune", "Ville " + std::to_string(i % 300)},
                        {"longitude", x},
                        {"latitude", y}});
      json_sites.push_back(
          {"Dépôt " + std::to_string(i) + " (Ville " + std::to_string(i % 300) + ")", "seveso", x,
           y});
    }
    const fs::path risques = racine_ / "carte" / "sources" / "risques";
    fs::create_directories(risques);
    test::ecrire(risques / "installations_nucleaires.json",
                 Json{{"type", "FeatureCollection"}, {"features", nucleaires}}.dump());
    test::ecrire(risques / "seveso.json", Json{{"results", seveso}}.dump());

    std::vector<test_carte::LigneRisque> uk;
    for (int i = 0; i < 500; ++i) {
      uk.push_back({"Site UK " + std::to_string(i), i % 3 ? "industriel" : "nucleaire",
                    -lon(alea) / 2, lat(alea) + 5, i % 3 ? std::nullopt : std::optional(5.0)});
    }
    test_carte::creer_base_risques(racine_ / "carte" / "risques-uk.sqlite", uk, true);
    for (const char* nom : {"lieux-nord.sqlite", "lieux-sud.sqlite"}) {
      std::vector<test_carte::LigneRisque> lignes;
      for (int i = 0; i < 20000; ++i) {
        if (i % 2) {
          lignes.push_back(json_sites[static_cast<std::size_t>(i) % json_sites.size()]);
        } else {
          lignes.push_back(
              {std::string(nom) + " " + std::to_string(i), "industriel", lon(alea), lat(alea)});
        }
      }
      test_carte::creer_base_risques(racine_ / "carte" / nom, lignes, false);
    }

    std::vector<test_carte::ZoneEssai> zones;
    for (int i = 0; i < 2000; ++i) {
      const double cx = lon(alea), cy = lat(alea);
      std::vector<PointAnneau> cercle;
      for (int k = 0; k < 500; ++k) {
        const double a = 2 * M_PI * k / 500;
        cercle.push_back({cx + 0.3 * std::cos(a), cy + 0.2 * std::sin(a)});
      }
      zones.push_back({i + 1,
                       i % 2 ? "debordement" : "ruissellement",
                       "Cours " + std::to_string(i),
                       "FR_TRI_zone_" + std::to_string(i % 50),
                       {cercle}});
    }
    test_carte::creer_base_zones(racine_ / "carte" / "zones-inondables.sqlite", zones);
  }
  ~Carte() {
    std::error_code ec;
    if (!racine_.empty()) fs::remove_all(racine_, ec);
  }
  const fs::path& racine() const { return racine_; }

 private:
  fs::path racine_;
};

Carte& carte() {
  static Carte c;
  return c;
}

using bench::mesurer;

void ChargementAFroid(benchmark::State& etat) {
  const fs::path& racine = carte().racine();
  std::size_t sites = 0;
  mesurer(etat, [&] {
    const auto liste = lire_sites_a_risque(racine);
    sites = liste ? liste->size() : 0;
    return liste.has_value();
  });
  etat.counters["sites"] = static_cast<double>(sites);
}
BENCHMARK(ChargementAFroid)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

void ChargementEnCache(benchmark::State& etat) {
  const fs::path& racine = carte().racine();
  CoucheSitesRisque couche;
  (void)couche.charger(racine);
  mesurer(etat, [&] { return couche.charger(racine).has_value(); });
}
BENCHMARK(ChargementEnCache)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

void ZonesAuPoint(benchmark::State& etat) {
  auto bases = ouvrir_bases_zones_inondables(carte().racine());
  if (!bases) return etat.SkipWithError("base des zones non créée");
  std::mt19937 alea(11);
  std::uniform_real_distribution<double> lon(-5, 8), lat(42, 51);
  std::vector<std::pair<double, double>> points;
  for (int i = 0; i < 1000; ++i) points.emplace_back(lon(alea), lat(alea));
  std::size_t i = 0, trouvees = 0;
  mesurer(etat, [&] {
    const auto& [x, y] = points[i++ % points.size()];
    const auto zones = zones_au_point(*bases, x, y);
    trouvees += zones ? zones->size() : 0;
    return zones.has_value();
  });
  etat.counters["zones_trouvees"] = static_cast<double>(trouvees);
}
BENCHMARK(ZonesAuPoint)->Iterations(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

void EtapesCarteEtNationales(benchmark::State& etat) {
  const auto sites = lire_sites_a_risque(carte().racine());
  if (!sites) return etat.SkipWithError("sites non chargés");
  const auto& cat = catalogue_preparation(Territoire::France);
  Habitation h;
  h.lon = 2.35;
  h.lat = 46.5;
  h.expositions = {"inondation", "seisme"};
  const std::vector<std::string> choisis = {"socle"};
  const RechercheZones zones = [](double, double) {
    return std::optional<std::vector<ZoneCarte>>(
        {{"debordement", "La Loire", "FR_TRI_tours", "Tours"}});
  };
  mesurer(etat, [&] {
    auto aleas = evaluer_aleas_carte(cat, h, sites, zones, {});
    auto constats = std::move(aleas.constats);
    for (auto& c : constats_declares(cat, h)) constats.push_back(std::move(c));
    const auto carte_ids = scenarios_des_constats(constats);
    for (auto& c : constats_partout(cat.territoire)) constats.push_back(std::move(c));
    const auto propositions = proposer_scenarios(cat, constats, choisis, {});
    benchmark::DoNotOptimize(points_scenarios(cat, propositions, carte_ids));
    benchmark::DoNotOptimize(points_sites_proches(cat, aleas, {}, choisis, {}));
    return true;
  });
}
BENCHMARK(EtapesCarteEtNationales)->Iterations(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
