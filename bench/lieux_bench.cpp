// The place commands on a household of 10 places of 20 rooms each and 10,000
// objects, half of them standing in rooms: the listing (which completes every
// place from its objects), the check-list (which seeds the place first) and a
// whole save. Each reports its median and 99th percentile: the goal for a
// household command is a p99 under 5 ms at that size.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "base/etat_foyer.hpp"
#include "base_essai.hpp"
#include "mesure.hpp"
#include "commandes/requete.hpp"
#include "lieux/commandes_lieux.hpp"

namespace {

using namespace kavelo;
using kavelo::app::Reponse;
using kavelo::bench::BaseDEssai;
using moteur::Base;
using moteur::EtatFoyer;

constexpr int kLieux = 10;
constexpr int kPieces = 20;
constexpr int kObjets = 10'000;

constexpr const char* kUsages[] = {"sejour", "cuisine", "chambre", "salle-de-bain", "wc",
                                   "bureau", "cellier", "entree",  "buanderie",     "atelier"};
constexpr const char* kGenres[] = {"radio",   "piles",           "eau",          "extincteur",
                                   "bougies", "detecteur-fumee", "lampe-torche", "conserves"};

Json lieu(int n) {
  Json pieces = Json::array();
  for (int p = 0; p < kPieces; ++p) {
    pieces.push_back({{"niveau", p / 10},
                      {"usage", kUsages[p % 10]},
                      {"uid", "l" + std::to_string(n) + "p" + std::to_string(p)},
                      {"equipements", Json::array({"detecteur-fumee", "extincteur"})}});
  }
  return {{"nom", "Lieu " + std::to_string(n)},
          {"role", n == 0 ? "principal" : "secondaire"},
          {"commune", "Brive"},
          {"logement", "maison"},
          {"etage", 0},
          {"espace_refuge", false},
          {"chauffage_combustion", true},
          {"groupe_electrogene", false},
          {"expositions", Json::array({"inondation"})},
          {"notes", ""},
          {"pieces", pieces}};
}

// The answer of one command called as the dispatcher calls it.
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

struct Foyer {
  BaseDEssai essai;
  std::unique_ptr<EtatFoyer> foyer;
  std::vector<std::int64_t> ids;

  Foyer() {
    if (!essai.pret() || !essai.base()) return;
    foyer = std::make_unique<EtatFoyer>(std::move(*essai.base()));
    for (int n = 0; n < kLieux; ++n) {
      auto r = appeler(app::enregistrer_habitation, *foyer, "enregistrer_habitation",
                       Json{{"habitation", lieu(n)}});
      if (!r || !r->succes) return;
      ids.push_back(std::stoll(std::get<std::string>(r->contenu)));
      auto s = appeler(app::activer_scenario, *foyer, "activer_scenario",
                       Json{{"habitationId", ids.back()}, {"scenario", "inondation"}});
      if (!s || !s->succes) return;
    }
    // Half the objects stand in rooms, the others in no room.
    auto ecrit = foyer->ecrire([&](Base& b) -> Resultat<void> {
      auto requete = b.preparer(
          "INSERT INTO objets (habitation_id, piece_uid, genre, quantite) VALUES (?1, ?2, ?3, 1)");
      if (!requete) return echec(std::move(requete.error()));
      for (int o = 0; o < kObjets; ++o) {
        const int n = o % kLieux;
        const std::string piece =
            o % 2 == 0 ? "l" + std::to_string(n) + "p" + std::to_string((o / kLieux) % kPieces)
                       : "";
        requete->reinitialiser();
        KAVELO_ESSAYER(requete->lier(1, ids[static_cast<std::size_t>(n)])
                           .lier(2, piece)
                           .lier(3, kGenres[o % 8])
                           .executer());
      }
      return {};
    });
    if (!ecrit) ids.clear();
  }
  bool pret() const { return foyer && ids.size() == kLieux; }
};

Foyer& foyer_partage() {
  static Foyer f;
  return f;
}

using bench::mesurer;

void Habitations(benchmark::State& etat) {
  Foyer& f = foyer_partage();
  if (!f.pret()) return etat.SkipWithError("foyer d'essai non créé");
  mesurer(etat, [&] {
    auto r = appeler(app::habitations, *f.foyer, "habitations", Json::object());
    return r && r->succes;
  });
}
BENCHMARK(Habitations)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

void CheckList(benchmark::State& etat) {
  Foyer& f = foyer_partage();
  if (!f.pret()) return etat.SkipWithError("foyer d'essai non créé");
  mesurer(etat, [&] {
    auto r = appeler(app::check_list, *f.foyer, "check_list", Json{{"habitationId", f.ids[3]}});
    return r && r->succes;
  });
}
BENCHMARK(CheckList)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

void EnregistrerHabitation(benchmark::State& etat) {
  Foyer& f = foyer_partage();
  if (!f.pret()) return etat.SkipWithError("foyer d'essai non créé");
  Json h = lieu(3);
  h["id"] = f.ids[3];
  bool pair = false;
  mesurer(etat, [&] {
    // Each save changes the place, so that every one writes.
    h["notes"] = (pair = !pair) ? "a" : "b";
    auto r = appeler(app::enregistrer_habitation, *f.foyer, "enregistrer_habitation",
                     Json{{"habitation", h}});
    return r && r->succes;
  });
}
BENCHMARK(EnregistrerHabitation)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
