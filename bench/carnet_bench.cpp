// The logbook commands on 10,000 entries spread over 20 events: the listing
// with a two-word search and with an event filter, the events list, and the
// text export of everything. The export holds the household lock from its
// first read to its last write, so its figure is how long every other
// command waits meanwhile. Each reports its median and 99th percentile.

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "base/etat_foyer.hpp"
#include "base_essai.hpp"
#include "carnet/commandes_carnet.hpp"
#include "commandes/requete.hpp"
#include "mesure.hpp"
#include "noyau/chemins.hpp"

namespace {

using namespace kavelo;
using kavelo::app::Reponse;
using kavelo::bench::BaseDEssai;
using moteur::Base;
using moteur::EtatFoyer;

constexpr int kEntrees = 10'000;
constexpr int kEvenements = 20;

constexpr const char* kCategories[] = {"evenement",  "decision", "sante",
                                       "ressources", "radio",    "meteo"};
constexpr const char* kTextes[] = {
    "Eau potable : il reste 12 bouteilles au cellier",
    "Relève radio sur 446 MHz, rien de nouveau",
    "Fièvre de Léo, 38,5 °C, paracétamol donné",
    "Vent fort, branches tombées dans l'allée",
    "Décision : on reste à l'étage tant que l'eau monte",
};

std::optional<Reponse> appeler(void (*commande)(app::RequetePage, EtatFoyer&), EtatFoyer& foyer,
                               std::string nom, Json corps) {
  std::optional<Reponse> reponse;
  app::RequetePage r;
  r.nom = std::move(nom);
  r.corps = std::move(corps);
  r.canal = app::CanalReponse([&](Reponse rep) { reponse = std::move(rep); });
  commande(std::move(r), foyer);
  return reponse;
}

// Twenty starts, two a month: 2025-01-10, 2025-01-11, 2025-02-10…
std::string debut_evenement(int n) {
  const int mois = n / 2 + 1;
  return "2025-" + std::string(mois < 10 ? "0" : "") + std::to_string(mois) + "-1" +
         std::to_string(n % 2) + " 08:00:00";
}

struct Carnet {
  BaseDEssai essai;
  std::unique_ptr<EtatFoyer> foyer;
  bool rempli = false;

  Carnet() {
    if (!essai.pret() || !essai.base()) return;
    foyer = std::make_unique<EtatFoyer>(std::move(*essai.base()));
    auto ecrit = foyer->ecrire([&](Base& b) -> Resultat<void> {
      auto requete = b.preparer(
          "INSERT INTO carnet_de_bord (le, categorie, texte, auteur, evenement_scenario, "
          "evenement_debut) VALUES (datetime(?1, '+' || ?2 || ' minutes'), ?3, ?4, ?5, "
          "'inondation', ?1)");
      if (!requete) return echec(std::move(requete.error()));
      for (int e = 0; e < kEntrees; ++e) {
        requete->reinitialiser();
        KAVELO_ESSAYER(requete->lier(1, debut_evenement(e % kEvenements))
                           .lier(2, e / kEvenements)
                           .lier(3, kCategories[e % 6])
                           .lier(4, kTextes[e % 5])
                           .lier(5, e % 3 == 0 ? "Marie" : "Paul")
                           .executer());
      }
      return {};
    });
    rempli = ecrit.has_value();
  }
  bool pret() const { return foyer && rempli; }
  std::filesystem::path racine() const { return essai.chemin().parent_path().parent_path(); }
};

Carnet& carnet_partage() {
  static Carnet c;
  return c;
}

using bench::mesurer;

void EntreesCarnetRecherche(benchmark::State& etat) {
  Carnet& c = carnet_partage();
  if (!c.pret()) return etat.SkipWithError("carnet d'essai non créé");
  mesurer(etat, [&] {
    auto r = appeler(app::entrees_carnet, *c.foyer, "entrees_carnet",
                     Json{{"filtre", {{"recherche", "eau marie"}}}});
    return r && r->succes;
  });
}
BENCHMARK(EntreesCarnetRecherche)->Iterations(100)->Unit(benchmark::kMillisecond)->UseRealTime();

void EntreesCarnetEvenement(benchmark::State& etat) {
  Carnet& c = carnet_partage();
  if (!c.pret()) return etat.SkipWithError("carnet d'essai non créé");
  mesurer(etat, [&] {
    auto r = appeler(app::entrees_carnet, *c.foyer, "entrees_carnet",
                     Json{{"filtre", {{"evenement", debut_evenement(7)}}}});
    return r && r->succes;
  });
}
BENCHMARK(EntreesCarnetEvenement)->Iterations(100)->Unit(benchmark::kMillisecond)->UseRealTime();

void EvenementsCarnet(benchmark::State& etat) {
  Carnet& c = carnet_partage();
  if (!c.pret()) return etat.SkipWithError("carnet d'essai non créé");
  mesurer(etat, [&] {
    auto r = appeler(app::evenements_carnet, *c.foyer, "evenements_carnet", Json::object());
    return r && r->succes;
  });
}
BENCHMARK(EvenementsCarnet)->Iterations(100)->Unit(benchmark::kMillisecond)->UseRealTime();

void ExporterCarnet(benchmark::State& etat) {
  Carnet& c = carnet_partage();
  if (!c.pret()) return etat.SkipWithError("carnet d'essai non créé");
  const app::Chemins chemins{c.racine(), c.racine() / "donnees"};
  mesurer(etat, [&] {
    std::optional<Reponse> reponse;
    app::RequetePage r;
    r.nom = "exporter_carnet";
    r.corps = Json{{"filtre", Json::object()}};
    r.canal = app::CanalReponse([&](Reponse rep) { reponse = std::move(rep); });
    app::exporter_carnet(std::move(r), *c.foyer, chemins);
    return reponse && reponse->succes;
  });
}
BENCHMARK(ExporterCarnet)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
