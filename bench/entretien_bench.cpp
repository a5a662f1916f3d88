// The upkeep plan of every place on a household of 10 places, 10,000
// objects, 20,000 gestures done and 2,000 car readings; and one car's log
// with 500 readings. Each reports its median and 99th percentile (goal: p99
// under 5 ms).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "appel_commande.hpp"
#include "base/etat_foyer.hpp"
#include "base_essai.hpp"
#include "calendrier/dates.hpp"
#include "entretien/commandes_entretien.hpp"
#include "mesure.hpp"
#include "objets/catalogue_objets.hpp"
#include "objets/valeurs_genres.hpp"

namespace {

using namespace kavelo;
using kavelo::bench::appeler;
using kavelo::bench::BaseDEssai;
using kavelo::bench::mesurer;
using moteur::Base;
using moteur::EtatFoyer;

constexpr int kLieux = 10;
constexpr int kObjets = 10'000;
constexpr int kGestes = 20'000;
constexpr int kVoitures = 10;
constexpr int kReleves = 2'000;  // 500 on the first car, the rest shared by the others

struct Foyer {
  BaseDEssai essai;
  std::unique_ptr<EtatFoyer> foyer;
  std::int64_t voiture = 0;
  bool pret_ = false;

  Foyer() {
    moteur::objets::brancher_catalogue_objets();
    if (!essai.pret() || !essai.base()) return;
    foyer = std::make_unique<EtatFoyer>(std::move(*essai.base()));
    auto ecrit = foyer->ecrire([&](Base& b) -> Resultat<void> {
      for (int n = 1; n <= kLieux; ++n) {
        KAVELO_ESSAYER(b.executer(
            "INSERT INTO habitations (id, nom, role, chauffage_combustion, foyer_chauffage, "
            "ramonage_le, chaudiere, entretien_chaudiere_le) VALUES (" +
            std::to_string(n) + ", 'Lieu', '" + (n == 1 ? "principal" : "secondaire") +
            "', 1, 'ferme', '2024-10-01', 'gaz', '2024-09-15')"));
      }
      // Genres that carry gestures, so that every object has a schedule.
      std::vector<std::string> genres;
      for (const auto& v : moteur::objets::valeurs_genres()) {
        if (!v.entretien.empty() && v.genre != "voiture") genres.emplace_back(v.genre);
      }
      auto objet = b.preparer(
          "INSERT INTO objets (habitation_id, genre, nom, mis_en_service_le, entretien_le) "
          "VALUES (?1, ?2, ?3, '2022-03-01', '2024-06-01')");
      if (!objet) return echec(std::move(objet.error()));
      for (int o = 0; o < kObjets; ++o) {
        const bool est_voiture = o < kVoitures;
        objet->reinitialiser();
        KAVELO_ESSAYER(objet->lier(1, std::int64_t{o % kLieux + 1})
                           .lier(2, est_voiture
                                        ? std::string("voiture")
                                        : genres[static_cast<std::size_t>(o) % genres.size()])
                           .lier(3, "Objet " + std::to_string(o))
                           .executer());
        if (o == 0) voiture = b.dernier_id();
      }
      auto geste = b.preparer(
          "INSERT INTO entretiens_faits (habitation_id, objet_id, geste, le) "
          "SELECT habitation_id, id, ?2, ?3 FROM objets WHERE id = ?1");
      if (!geste) return echec(std::move(geste.error()));
      for (int g = 0; g < kGestes; ++g) {
        const std::int64_t id = voiture + g % kObjets;
        const bool de_voiture = id < voiture + kVoitures;
        geste->reinitialiser();
        KAVELO_ESSAYER(geste->lier(1, id)
                           .lier(2, de_voiture ? "vidange" : "verifier")
                           .lier(3, moteur::date_depuis_jours(19000 + g % 700))
                           .executer());
      }
      auto releve =
          b.preparer("INSERT INTO voitures_releves (objet_id, le, km) VALUES (?1, ?2, ?3)");
      if (!releve) return echec(std::move(releve.error()));
      for (int r = 0; r < kReleves; ++r) {
        const std::int64_t car = r < 500 ? voiture : voiture + 1 + r % (kVoitures - 1);
        releve->reinitialiser();
        KAVELO_ESSAYER(releve->lier(1, car)
                           .lier(2, moteur::date_depuis_jours(18500 + r))
                           .lier(3, std::int64_t{10'000 + 40 * r})
                           .executer());
      }
      // The oil changes of the first car carry a reading.
      return b.executer(
          "UPDATE voitures_releves SET entretien_id = (SELECT max(id) FROM entretiens_faits "
          "WHERE objet_id = voitures_releves.objet_id) WHERE id = (SELECT max(id) FROM "
          "voitures_releves WHERE objet_id = " +
          std::to_string(voiture) + ")");
    });
    pret_ = ecrit.has_value() && voiture > 0;
  }
  bool pret() const { return foyer && pret_; }
};

Foyer& foyer_partage() {
  static Foyer f;
  return f;
}

void PlanEntretienTousLieux(benchmark::State& etat) {
  Foyer& f = foyer_partage();
  if (!f.pret()) return etat.SkipWithError("foyer d'essai non créé");
  mesurer(etat, [&] {
    auto r =
        appeler(app::plan_entretien, *f.foyer, "plan_entretien", Json{{"habitationId", nullptr}});
    return r && r->succes;
  });
}
BENCHMARK(PlanEntretienTousLieux)->Iterations(30)->Unit(benchmark::kMillisecond)->UseRealTime();

void SuiviVoiture500Releves(benchmark::State& etat) {
  Foyer& f = foyer_partage();
  if (!f.pret()) return etat.SkipWithError("foyer d'essai non créé");
  mesurer(etat, [&] {
    auto r = appeler(app::suivi_voiture, *f.foyer, "suivi_voiture", Json{{"objetId", f.voiture}});
    return r && r->succes;
  });
}
BENCHMARK(SuiviVoiture500Releves)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
