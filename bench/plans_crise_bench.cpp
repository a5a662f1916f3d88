// The crisis plans of a place as the screen reloads them after an edit:
// `plans_crise` for a French place with every scenario chosen, 12 meeting
// places, 20 tracks of 5,000 points, 2,000 flood zones and 200 hazard sites;
// and `plan_crise` for the flood scenario on the same data (goal: under
// 100 ms each).

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "../moteur/tests/cartes/carte_essai.hpp"
#include "base/etat_foyer.hpp"
#include "base_essai.hpp"
#include "commandes/requete.hpp"
#include "dossier_temporaire.hpp"
#include "lieux/taches.hpp"
#include "mesure.hpp"
#include "plan_crise/commandes_plan_crise.hpp"
#include "preparation/catalogue_preparation.hpp"

namespace {

namespace fs = std::filesystem;
using namespace kavelo;
using app::Reponse;
using moteur::EtatFoyer;

constexpr double kLon = 1.9, kLat = 47.4;

std::string point_json(double lon, double lat) {
  return "[" + std::to_string(lon) + "," + std::to_string(lat) + "]";
}

struct Donnees {
  bench::BaseDEssai essai;
  std::unique_ptr<EtatFoyer> foyer;
  app::Chemins chemins;
  std::int64_t lieu = 0;
  bool pret = false;

  Donnees() {
    if (!essai.pret()) return;
    chemins = {essai.chemin().parent_path().parent_path(),
               essai.chemin().parent_path().parent_path() / "donnees"};
    std::mt19937 alea(5);
    std::uniform_real_distribution<double> pres(-0.15, 0.15);
    auto& base = *essai.base();
    const auto sql = [&](const std::string& s) { return base.executer(s).has_value(); };
    if (!sql("INSERT INTO habitations (nom, role, lon, lat) VALUES ('Maison', 'principal', " +
             std::to_string(kLon) + ", " + std::to_string(kLat) + ")")) {
      return;
    }
    lieu = base.dernier_id();
    for (const auto& s : moteur::catalogue_preparation(moteur::Territoire::France).scenarios) {
      if (!moteur::activer_scenario_habitation(base, lieu, s.id)) return;
    }
    const char* niveaux[] = {"domicile", "quartier", "commune", "base-arriere"};
    for (int i = 0; i < 12; ++i) {
      const std::string geometrie = R"({"type":"Point","coordinates":)" +
                                    point_json(kLon + pres(alea), kLat + pres(alea)) + "}";
      if (!sql("INSERT INTO elements_carte (genre, nom, geometrie, categorie) VALUES ('point', "
               "'Point " +
               std::to_string(i) + "', '" + geometrie + "', '')") ||
          !sql("INSERT INTO plan_rendez_vous (niveau, nom, element_carte_id) VALUES ('" +
               std::string(niveaux[i % 4]) + "', 'Point " + std::to_string(i) + "', " +
               std::to_string(base.dernier_id()) + ")")) {
        return;
      }
    }
    for (int i = 0; i < 20; ++i) {
      std::string coords;
      double lon = kLon, lat = kLat;
      const double cap = 2 * M_PI * i / 20;
      for (int k = 0; k < 5000; ++k) {
        if (k) coords += ',';
        coords += point_json(lon, lat);
        lon += 0.00004 * std::cos(cap);
        lat += 0.00003 * std::sin(cap);
      }
      if (!sql("INSERT INTO elements_carte (genre, nom, geometrie, categorie) VALUES ('trace', "
               "'Route " +
               std::to_string(i) + R"(', '{"type":"LineString","coordinates":[)" + coords +
               "]}', 'itineraire')")) {
        return;
      }
    }
    // Hazard sites and flood zones around the place.
    const fs::path risques = chemins.donnees / "carte" / "sources" / "risques";
    fs::create_directories(risques);
    Json nucleaires = Json::array(), seveso = Json::array();
    for (int i = 0; i < 100; ++i) {
      nucleaires.push_back(
          {{"properties", {{"site", "Centrale " + std::to_string(i)}, {"rayon_ppi", "20000"}}},
           {"geometry", {{"coordinates", {kLon + 8 * pres(alea), kLat + 8 * pres(alea)}}}}});
      seveso.push_back({{"nom_ets", "Dépôt " + std::to_string(i)},
                        {"longitude", kLon + 2 * pres(alea)},
                        {"latitude", kLat + 2 * pres(alea)}});
    }
    kavelo::test::ecrire(risques / "installations_nucleaires.json", Json{{"features", nucleaires}}.dump());
    kavelo::test::ecrire(risques / "seveso.json", Json{{"results", seveso}}.dump());
    std::vector<moteur::test_carte::ZoneEssai> zones;
    for (int i = 0; i < 2000; ++i) {
      const double cx = kLon + 10 * pres(alea), cy = kLat + 10 * pres(alea);
      std::vector<moteur::PointAnneau> cercle;
      for (int k = 0; k < 200; ++k) {
        const double a = 2 * M_PI * k / 200;
        cercle.push_back({cx + 0.05 * std::cos(a), cy + 0.03 * std::sin(a)});
      }
      zones.push_back({i + 1,
                       i % 2 ? "debordement" : "ruissellement",
                       "Cours " + std::to_string(i),
                       "",
                       {cercle}});
    }
    moteur::test_carte::creer_base_zones(chemins.donnees / "carte" / "zones-inondables.sqlite", zones);
    foyer = std::make_unique<EtatFoyer>(std::move(*essai.base()));
    pret = true;
  }
};

Donnees& donnees() {
  static Donnees d;
  return d;
}

bool appeler(void (*commande)(app::RequetePage, EtatFoyer&, const app::Chemins&), Json corps) {
  Donnees& d = donnees();
  std::optional<Reponse> reponse;
  app::RequetePage r;
  r.corps = std::move(corps);
  r.canal = app::CanalReponse([&](Reponse rep) { reponse = std::move(rep); });
  commande(std::move(r), *d.foyer, d.chemins);
  return reponse && reponse->succes;
}

void PlansCriseDUnLieu(benchmark::State& etat) {
  if (!donnees().pret) return etat.SkipWithError("données non créées");
  bench::mesurer(etat, [] {
    return appeler(app::plans_crise, {{"habitationId", donnees().lieu}});
  });
}
BENCHMARK(PlansCriseDUnLieu)->Iterations(50)->Unit(benchmark::kMillisecond)->UseRealTime();

void PlanCriseInondation(benchmark::State& etat) {
  if (!donnees().pret) return etat.SkipWithError("données non créées");
  bench::mesurer(etat, [] {
    return appeler(app::plan_crise, {{"habitationId", donnees().lieu}, {"scenario", "inondation"}});
  });
}
BENCHMARK(PlanCriseInondation)->Iterations(100)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
