// The services that talk to the maker's web service. Goals: the catalogue
// sharing state on the reference household with 2,000 created names, p99
// under 100 ms (the question, the panel and every pass read it); a delivery
// pass of 50 waiting messages of 5,000 characters to a loopback HTTPS
// service, under 2 s.

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "autorite_essai.hpp"
#include "chiffrement/chiffrement.hpp"
#include "coffre/dossiers_proteges.hpp"
#include "dossier_temporaire.hpp"
#include "foyer_reference.hpp"
#include "json.hpp"
#include "mesure.hpp"
#include "pont_bench.hpp"
#include "service_enregistreur.hpp"
#include "support/file_support.hpp"

namespace {

namespace fs = std::filesystem;
using namespace kavelo;
using kavelo::bench::Pont;

constexpr int kNomsCrees = 2000;

// A bridge on a copy of the reference household, given 2,000 objects of
// free kind whose names no catalogue knows.
Pont& foyer_avec_noms_crees() {
  static Pont pont(
      [](const fs::path& racine) { kavelo::bench::copier_racine_reference(racine); });
  static const bool rempli = [] {
    if (pont.port == 0) return false;
    httplib::Client c("127.0.0.1", pont.port);
    c.set_read_timeout(60, 0);
    const httplib::Headers entetes = {{"X-Jeton", pont.jeton}};
    for (int i = 0; i < kNomsCrees; ++i) {
      const Json corps = {{"objet",
                           {{"genre", "libre"},
                            {"nom", "Trousse maison n° " + std::to_string(i)},
                            {"habitation_id", kavelo::bench::reperes_reference().lieu_principal}}}};
      auto r = c.Post("/ipc/enregistrer_objet", entetes, corps.dump(), "application/json");
      if (!r || r->status != 200) return false;
    }
    return true;
  }();
  if (!rempli) pont.port = 0;
  return pont;
}

void EtatPartageCatalogue(benchmark::State& etat) {
  Pont& pont = foyer_avec_noms_crees();
  if (pont.port == 0) return etat.SkipWithError("the bridge or its created names failed");
  httplib::Client c("127.0.0.1", pont.port);
  c.set_keep_alive(true);
  c.set_tcp_nodelay(true);
  c.set_read_timeout(60, 0);
  const httplib::Headers entetes = {{"X-Jeton", pont.jeton}};
  std::size_t noms = 0;
  kavelo::bench::mesurer(etat, [&] {
    auto r = c.Post("/ipc/etat_partage_catalogue", entetes, "{}", "application/json");
    if (!r || r->status != 200) return false;
    noms = Json::parse(r->body)["a_partager"].size();
    return true;
  });
  etat.counters["noms"] = static_cast<double>(noms);
  etat.counters["objectif_ms"] = 100;
}
BENCHMARK(EtatPartageCatalogue)->Unit(benchmark::kMillisecond)->Iterations(100);

// 50 messages of 5,000 characters, each pass made with the queue full again.
void PasseSupport50(benchmark::State& etat) {
  kavelo::test::DossierTemporaire dossier;
  kavelo::test::AutoriteEssai autorite{dossier / "autorite"};
  if (!autorite.prete()) return etat.SkipWithError("no test authority");
  ::setenv(plateforme::kVariableAutorites, autorite.autorite().c_str(), 1);
  kavelo::test::ServiceEnregistreur service(autorite);
  const fs::path donnees = dossier / "donnees";
  fs::create_directories(donnees);
  Cle32 cle;
  for (std::size_t i = 0; i < 32; ++i) cle.data()[i] = static_cast<std::uint8_t>(i * 3 + 7);
  moteur::enregistrer_dossier_protege(donnees, &cle);
  const fs::path chemin = donnees / "support-attente.json";
  std::vector<app::Message> file;
  for (int i = 0; i < 50; ++i) {
    app::Message m;
    char id[17];
    std::snprintf(id, sizeof id, "%016x", i + 1);
    m.id = id;
    m.ecrit_le = 1767225600 + i;
    m.motif = app::MotifSupport::bug;
    m.objet = "Message " + std::to_string(i);
    m.message = std::string(4999, 'e');
    m.message += '!';
    m.email = "personne@exemple.org";
    file.push_back(std::move(m));
  }
  app::EtatSupport support(chemin, plateforme::lire_hote_service(service.hote(), "Kavelo/0.1.63"));
  std::vector<double> durees;
  for (auto _ : etat) {
    etat.PauseTiming();
    if (!app::ecrire_file_support(chemin, file)) return etat.SkipWithError("the queue could not be written");
    etat.ResumeTiming();
    const auto debut = std::chrono::steady_clock::now();
    std::lock_guard livraison(support.livraison);
    auto partis = app::vider_file_support(support, [&] { return plateforme::serveur_joignable(support.service); });
    durees.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count());
    if (!partis || *partis != 50) return etat.SkipWithError("the pass did not deliver the 50 messages");
  }
  kavelo::bench::publier_rangs(etat, std::move(durees));
  etat.counters["objectif_ms"] = 2000;
  moteur::enregistrer_dossier_protege(donnees, nullptr);
  ::unsetenv(plateforme::kVariableAutorites);
}
BENCHMARK(PasseSupport50)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
