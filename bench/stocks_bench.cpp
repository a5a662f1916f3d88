// The stock and cellar commands on a large household: 10,000 stock articles
// with 50,000 consumption lines (a fifth of them in the last seven days) and
// a cellar of 2,000 wines, 5,000 lots and 20,000 exits. Each command runs
// through its handler on the real encrypted database, answer included, and
// the resources at the recent pace through the engine with a needs double.
// Goal: 5 ms; each reports its p50 and p99 over 200 runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/etat_foyer.hpp"
#include "base/foyer.hpp"
#include "base/schema_foyer.hpp"
#include "cave/commandes_cave.hpp"
#include "commandes/requete.hpp"
#include "dossier_temporaire.hpp"
#include "stocks/autonomie.hpp"
#include "stocks/commandes_stocks.hpp"

namespace {

using namespace kavelo;
using namespace kavelo::moteur;

// The needs calculators stand-in: the stock as resources, fixed needs.
class BesoinsFixes : public CalculsBesoins {
 public:
  Resultat<std::vector<ArticleStock>> evaluer_besoins_foyer(Base& base) const override {
    return lister_articles_stock(base);
  }
  Resultat<BesoinsDuJour> calculer_besoins_membres(Territoire, std::span<const Membre>,
                                                   std::span<const ArticleStock>, double,
                                                   std::int64_t) const override {
    return BesoinsDuJour{9, 6000, 10, 12, 3};
  }
};

class SansReserves : public ReservesRecentes {
 public:
  Resultat<std::vector<ReserveRecente>> consommations_recentes(Base&, std::int64_t) const override {
    return std::vector<ReserveRecente>{};
  }
};

struct Foyer {
  test::DossierTemporaire dossier;
  std::unique_ptr<EtatFoyer> etat;

  Foyer() {
    Cle32 cle;
    for (std::size_t i = 0; i < 32; ++i) cle.data()[i] = static_cast<std::uint8_t>(i * 11 + 5);
    auto base = ouvrir_base_chiffree(dossier / "foyer" / "foyer.sqlite", cle);
    if (!base) return;
    auto prete = preparer_base_foyer(std::move(*base));
    if (!prete || !remplir(*prete)) return;
    etat = std::make_unique<EtatFoyer>(std::move(*prete));
  }

  static bool remplir(Base& b) {
    const char* const categories[] = {"eau", "nourriture", "medicaments", "hygiene", "energie"};
    auto ok = b.executer("BEGIN");
    auto article = b.preparer(
        "INSERT INTO stock_articles (categorie, nom, quantite, unite, emplacement, peremption, "
        "litres_par_unite, kcal_par_unite, ajoute_le) VALUES (?1, ?2, ?3, ?4, ?5, "
        "CASE WHEN ?6 % 3 = 0 THEN NULL ELSE date('now', '+' || (?6 % 900 - 100) || ' days') END, "
        "?7, ?8, date('now', '-' || (?6 % 700) || ' days'))");
    if (!ok || !article) return false;
    for (int i = 0; i < 10'000; ++i) {
      const std::string categorie = categories[i % 5];
      article->reinitialiser()
          .lier(1, categorie)
          .lier(2, (i % 7 == 0 ? std::string("Boîte de thon (1/5, 160 g)")
                               : "Article " + std::to_string(i)))
          .lier(3, static_cast<double>(i % 40))
          .lier(4, categorie == "eau" ? "bouteille" : "unité")
          .lier(5, "Étagère " + std::to_string(i % 30))
          .lier(6, i)
          .lier(7, categorie == "eau" ? std::optional<double>(1.5) : std::nullopt)
          .lier(8, categorie == "nourriture" ? std::optional<double>(400) : std::nullopt);
      if (!article->executer()) return false;
    }
    auto ligne = b.preparer(
        "INSERT INTO consommations (article_id, le, quantite) VALUES (?1, date('now', '-' || ?2 || "
        "' days'), ?3)");
    if (!ligne) return false;
    for (int i = 0; i < 50'000; ++i) {
      const int jours = i % 5 == 0 ? i % 7 : 8 + i % 300;  // a fifth in the last seven days
      ligne->reinitialiser()
          .lier(1, 1 + i % 10'000)
          .lier(2, jours)
          .lier(3, i % 4 == 0 ? -1.0 : 1.0);
      if (!ligne->executer()) return false;
    }
    if (!b.executer("INSERT INTO habitations (nom, role) VALUES ('A', 'principal'), ('B', "
                    "'secondaire'), ('C', 'repli')")) {
      return false;
    }
    auto vin =
        b.preparer("INSERT INTO cave_vins (domaine, couleur, millesime) VALUES (?1, 'rouge', ?2)");
    auto lot = b.preparer(
        "INSERT INTO cave_lots (vin_id, habitation_id, entrees, entre_le, prix, boire_de, boire_a) "
        "VALUES (?1, ?2, 12, date('now', '-' || ?3 || ' days'), 9.5, ?4, ?5)");
    auto sortie = b.preparer(
        "INSERT INTO cave_sorties (lot_id, le, bouteilles, motif) VALUES (?1, date('now'), 1, "
        "'bue')");
    if (!vin || !lot || !sortie) return false;
    for (int i = 0; i < 2'000; ++i) {
      vin->reinitialiser().lier(1, "Domaine " + std::to_string(i)).lier(2, 1990 + i % 30);
      if (!vin->executer()) return false;
    }
    for (int i = 0; i < 5'000; ++i) {
      lot->reinitialiser()
          .lier(1, 1 + i % 2'000)
          .lier(2, 1 + i % 3)
          .lier(3, i % 2'000)
          .lier(4, 2015 + i % 20)
          .lier(5, 2030 + i % 10);
      if (!lot->executer()) return false;
    }
    for (int i = 0; i < 20'000; ++i) {
      sortie->reinitialiser().lier(1, 1 + i % 5'000);
      if (!sortie->executer()) return false;
    }
    return b.executer("COMMIT").has_value();
  }
};

Foyer& foyer() {
  static Foyer f;
  return f;
}

double centile(const std::vector<double>& v, double p) {
  std::vector<double> tri = v;
  std::sort(tri.begin(), tri.end());
  const std::size_t i =
      static_cast<std::size_t>(p / 100.0 * static_cast<double>(tri.size() - 1) + 0.5);
  return tri[std::min(i, tri.size() - 1)];
}
double p50(const std::vector<double>& v) {
  return centile(v, 50);
}
double p99(const std::vector<double>& v) {
  return centile(v, 99);
}

void commande(benchmark::State& etat, void (*gestionnaire)(app::RequetePage, EtatFoyer&),
              std::string nom, Json corps) {
  Foyer& f = foyer();
  if (!f.etat) return etat.SkipWithError("household not prepared");
  for (auto _ : etat) {
    bool succes = false;
    app::RequetePage r;
    r.nom = nom;
    r.corps = corps;
    r.canal = app::CanalReponse([&](app::Reponse rep) { succes = rep.succes; });
    gestionnaire(std::move(r), *f.etat);
    if (!succes) return etat.SkipWithError("the command failed");
  }
}

void ressources(benchmark::State& etat) {
  Foyer& f = foyer();
  if (!f.etat) return etat.SkipWithError("household not prepared");
  const BesoinsFixes besoins;
  const SansReserves reserves;
  for (auto _ : etat) {
    auto r = f.etat->lire([&](Base& b) { return ressources_au_rythme(b, besoins, reserves); });
    if (!r) return etat.SkipWithError(r.error().texte().c_str());
    benchmark::DoNotOptimize(r->articles.data());
  }
}

#define KAVELO_CENTILES               \
  Iterations(1)                       \
      ->Repetitions(200)              \
      ->ComputeStatistics("p50", p50) \
      ->ComputeStatistics("p99", p99) \
      ->ReportAggregatesOnly(true)    \
      ->Unit(benchmark::kMillisecond)

BENCHMARK_CAPTURE(commande, stocks, app::stocks, "stocks", Json::object())->KAVELO_CENTILES;
BENCHMARK_CAPTURE(commande, peremptions_60, app::peremptions, "peremptions", Json{{"jours", 60}})
    ->KAVELO_CENTILES;
BENCHMARK_CAPTURE(commande, cave_vides, app::cave, "cave", Json{{"vides", true}})->KAVELO_CENTILES;
BENCHMARK(ressources)->KAVELO_CENTILES;

}  // namespace
