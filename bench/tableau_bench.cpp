// The home screen's figures and the place analysis on a household of 10
// places with 20 rooms each, 10,000 objects, 500 stock articles, 6 members
// with 30-article bags and 5 chosen scenarios per place with their crisis
// plans, without map data. `EtatGeneral` reports the whole call's median and
// 99th percentile and how long it holds the household lock (goal: under
// 50 ms, since the home screen asks every 15 seconds and every other command
// waits meanwhile); `AnalyserHabitation` the analysis of the main place.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "base/etat_foyer.hpp"
#include "base/foyer.hpp"
#include "base_essai.hpp"
#include "calendrier/dates.hpp"
#include "mesure.hpp"
#include "objets/catalogue_objets.hpp"
#include "objets/valeurs_genres.hpp"
#include "preparation/analyse_habitation.hpp"
#include "preparation/cartes_revue.hpp"
#include "preparation/commandes_tableau.hpp"
#include "preparation/etat_general.hpp"
#include "preparation/evaluation_habitation.hpp"

namespace {

using namespace kavelo;
using kavelo::bench::BaseDEssai;
using kavelo::bench::mesurer;
using moteur::Base;
using moteur::EtatFoyer;

constexpr int kLieux = 10;
constexpr int kPiecesParLieu = 20;
constexpr int kObjets = 10'000;
constexpr const char* kScenarios[] = {"inondation", "tempete", "chaleur", "coupure", "nucleaire"};

std::string pieces_json(int lieu) {
  std::string json = "[";
  for (int p = 0; p < kPiecesParLieu; ++p) {
    if (p > 0) json += ",";
    json += R"({"niveau":)" + std::to_string(p % 3 - 1) + R"(,"usage":"chambre","uid":"l)" +
            std::to_string(lieu) + "p" + std::to_string(p) +
            R"(","equipements":["detecteur-fumee"]})";
  }
  return json + "]";
}

Resultat<void> remplir(Base& b) {
  for (int n = 1; n <= kLieux; ++n) {
    auto lieu = b.preparer(
        "INSERT INTO habitations (id, nom, role, commune, pieces) VALUES (?1, ?2, ?3, 'Brive', "
        "?4)");
    if (!lieu) return echec(std::move(lieu.error()));
    KAVELO_ESSAYER(lieu->lier(1, std::int64_t{n})
                       .lier(2, "Lieu " + std::to_string(n))
                       .lier(3, n == 1 ? "principal" : "secondaire")
                       .lier(4, pieces_json(n))
                       .executer());
    for (const char* s : kScenarios) {
      const std::string id = std::to_string(n);
      KAVELO_ESSAYER(
          b.executer("INSERT OR IGNORE INTO habitation_scenarios (habitation_id, "
                     "scenario) VALUES (" +
                     id + ", '" + s + "')"));
      KAVELO_ESSAYER(b.executer("INSERT INTO plans_crise (habitation_id, scenario, abri) VALUES (" +
                                id + ", '" + s + "', 'Étage')"));
    }
  }
  const auto valeurs = moteur::objets::valeurs_genres();
  auto objet = b.preparer(
      "INSERT INTO objets (id, habitation_id, piece_uid, genre, quantite, peremption) "
      "VALUES (?1, ?2, ?3, ?4, 2, ?5)");
  if (!objet) return echec(std::move(objet.error()));
  for (int o = 1; o <= kObjets; ++o) {
    const int lieu = o % kLieux + 1;
    const auto& v = valeurs[static_cast<std::size_t>(o) % valeurs.size()];
    objet->reinitialiser();
    KAVELO_ESSAYER(
        objet->lier(1, std::int64_t{o})
            .lier(2, std::int64_t{lieu})
            .lier(3, "l" + std::to_string(lieu) + "p" + std::to_string(o % kPiecesParLieu))
            .lier(4, v.genre)
            .lier(5, o % 50 == 0 ? std::optional<std::string>("2025-01-01") : std::nullopt)
            .executer());
  }
  for (int s = 0; s < 500; ++s) {
    KAVELO_ESSAYER(b.executer(
        "INSERT INTO stock_articles (categorie, nom, quantite, unite, peremption) VALUES ('" +
        std::string(s % 2 ? "nourriture" : "eau") + "', 'Article " + std::to_string(s) +
        "', 3, 'u', date('now', '" + std::to_string(s % 90 - 30) + " days'))"));
  }
  KAVELO_ESSAYER(b.executer("DELETE FROM membres"));
  for (int m = 1; m <= 6; ++m) {
    KAVELO_ESSAYER(b.executer("INSERT INTO membres (id, prenom, categorie) VALUES (" +
                              std::to_string(m) + ", 'Membre " + std::to_string(m) +
                              "', 'adulte')"));
    for (int a = 0; a < 30; ++a) {
      KAVELO_ESSAYER(b.executer("INSERT INTO sac_articles (membre_id, nom, present) VALUES (" +
                                std::to_string(m) + ", 'Article " + std::to_string(a) + "', " +
                                std::to_string(a % 2) + ")"));
    }
  }
  return {};
}

struct Foyer {
  BaseDEssai essai;
  std::unique_ptr<EtatFoyer> foyer;
  std::filesystem::path donnees = essai.chemin().parent_path().parent_path() / "donnees";
  bool pret_ = false;

  Foyer() {
    moteur::objets::brancher_catalogue_objets();
    app::brancher_sources_etat_general();
    if (!essai.pret() || !essai.base()) return;
    // Reads on connections of their own, as in the program.
    foyer = std::make_unique<EtatFoyer>(std::move(*essai.base()), [this] {
      return moteur::ouvrir_base_foyer_en_lecture(essai.chemin(), essai.cle());
    });
    pret_ = foyer->ecrire(remplir).has_value();
    // The first call seeds every check-list; the home screen's polls then
    // find them up to date.
    pret_ = pret_ && foyer
                         ->ecrire([](Base& b) {
                           return moteur::etat_general(b, moteur::CartesRevue{},
                                                       moteur::aujourdhui_en_jours());
                         })
                         .has_value();
  }
  bool pret() const { return foyer && pret_; }
};

Foyer& foyer_partage() {
  static Foyer f;
  return f;
}

double centile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
}

void EtatGeneral(benchmark::State& etat) {
  Foyer& f = foyer_partage();
  if (!f.pret()) return etat.SkipWithError("foyer d'essai non créé");
  std::vector<double> verrou;
  mesurer(etat, [&] {
    const moteur::CartesRevue cartes = moteur::preparer_cartes_revue(f.donnees);
    // As the command runs it: the seeding under the lock, then the figures
    // on a snapshot.
    const auto debut = std::chrono::steady_clock::now();
    auto seme = f.foyer->ecrire([](Base& b) { return moteur::semer_listes_des_lieux(b); });
    verrou.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut)
            .count());
    if (!seme) return false;
    auto e = f.foyer->lire(
        [&](Base& b) { return moteur::etat_general(b, cartes, moteur::aujourdhui_en_jours()); });
    if (!e) return false;
    benchmark::DoNotOptimize(moteur::ecrire_json_etat_general(*e));
    return true;
  });
  if (verrou.empty()) return;
  etat.counters["verrou_p50_ms"] = centile(verrou, 0.5);
  etat.counters["verrou_p99_ms"] = centile(verrou, 0.99);
}
BENCHMARK(EtatGeneral)->Iterations(30)->Unit(benchmark::kMillisecond)->UseRealTime();

void AnalyserHabitation(benchmark::State& etat) {
  Foyer& f = foyer_partage();
  if (!f.pret()) return etat.SkipWithError("foyer d'essai non créé");
  mesurer(etat, [&] {
    const moteur::CartesRevue cartes = moteur::preparer_cartes_revue(f.donnees);
    if (!f.foyer->ecrire([](Base& b) { return moteur::semer_revue(b, 1); })) return false;
    auto revue = f.foyer->lire([&](Base& b) {
      return moteur::evaluer_habitation_semee(b, 1, cartes.sites, cartes.zones_inondables,
                                              cartes.aleas_us, moteur::aujourdhui_en_jours());
    });
    if (!revue) return false;
    benchmark::DoNotOptimize(moteur::ecrire_json_analyse_habitation(*revue));
    return true;
  });
}
BENCHMARK(AnalyserHabitation)->Iterations(30)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
