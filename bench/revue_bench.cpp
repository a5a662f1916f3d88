// The dwelling review's commands on a household of 10,000 objects over 3
// places and 40 rooms (containers up to three deep), 500 stock articles and
// 6 members with 30-article bags: the designated objects for a three-word
// question, the equipment review, and the review of the main place without
// map data. Each reports its median and 99th percentile (goal: p99 under 5 ms).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "appel_commande.hpp"
#include "base/etat_foyer.hpp"
#include "base_essai.hpp"
#include "calendrier/dates.hpp"
#include "mesure.hpp"
#include "objets/catalogue_objets.hpp"
#include "objets/valeurs_genres.hpp"
#include "preparation/commandes_bilan_equipement.hpp"
#include "preparation/commandes_objets_designes.hpp"
#include "preparation/evaluation_habitation.hpp"

namespace {

using namespace kavelo;
using kavelo::bench::appeler;
using kavelo::bench::BaseDEssai;
using kavelo::bench::mesurer;
using moteur::Base;
using moteur::EtatFoyer;

constexpr int kLieux = 3;
constexpr int kPieces = 40;
constexpr int kObjets = 10'000;

std::string pieces_json(int lieu) {
  std::string json = "[";
  for (int p = 0; p < kPieces; ++p) {
    if (p % kLieux != lieu - 1) continue;
    if (json.size() > 1) json += ",";
    json += R"({"niveau":)" + std::to_string(p % 3 - 1) + R"(,"usage":"chambre","uid":"p)" +
            std::to_string(p) + R"(","equipements":["detecteur-fumee"]})";
  }
  return json + "]";
}

struct Foyer {
  BaseDEssai essai;
  std::unique_ptr<EtatFoyer> foyer;
  bool pret_ = false;

  Foyer() {
    moteur::objets::brancher_catalogue_objets();
    if (!essai.pret() || !essai.base()) return;
    foyer = std::make_unique<EtatFoyer>(std::move(*essai.base()));
    auto ecrit = foyer->ecrire([&](Base& b) -> Resultat<void> {
      for (int n = 1; n <= kLieux; ++n) {
        auto lieu =
            b.preparer("INSERT INTO habitations (id, nom, role, pieces) VALUES (?1, ?2, ?3, ?4)");
        if (!lieu) return echec(std::move(lieu.error()));
        KAVELO_ESSAYER(lieu->lier(1, std::int64_t{n})
                           .lier(2, "Lieu " + std::to_string(n))
                           .lier(3, n == 1 ? "principal" : "secondaire")
                           .lier(4, pieces_json(n))
                           .executer());
      }
      const auto valeurs = moteur::objets::valeurs_genres();
      auto objet = b.preparer(
          "INSERT INTO objets (id, habitation_id, piece_uid, genre, nom, quantite, rangement, "
          "range_dans, peremption) VALUES (?1, ?2, ?3, ?4, ?5, 2, ?6, ?7, ?8)");
      if (!objet) return echec(std::move(objet.error()));
      for (int o = 1; o <= kObjets; ++o) {
        // Chains of four: a container holding one that holds one that holds
        // an item, all in the container's room.
        const int racine = o - (o - 1) % 4;
        const int piece = racine % kPieces;
        const int lieu = piece % kLieux + 1;
        const auto& v = valeurs[static_cast<std::size_t>(o) % valeurs.size()];
        objet->reinitialiser();
        KAVELO_ESSAYER(
            objet->lier(1, std::int64_t{o})
                .lier(2, std::int64_t{lieu})
                .lier(3, "p" + std::to_string(piece))
                .lier(4, v.genre)
                .lier(5, o % 7 == 0 ? "Boîte de conserve" : "")
                .lier(6, "k" + std::to_string(o))
                .lier(7, o == racine ? std::string() : "k" + std::to_string(o - 1))
                .lier(8, o % 50 == 0 ? std::optional<std::string>("2025-01-01") : std::nullopt)
                .executer());
      }
      for (int s = 0; s < 500; ++s) {
        KAVELO_ESSAYER(b.executer(
            "INSERT INTO stock_articles (categorie, nom, quantite, unite, emplacement) VALUES ('" +
            std::string(s % 2 ? "nourriture" : "eau") + "', 'Article " + std::to_string(s) +
            " lampe', 3, 'u', 'cave')"));
      }
      KAVELO_ESSAYER(b.executer("DELETE FROM membres"));
      for (int m = 1; m <= 6; ++m) {
        KAVELO_ESSAYER(b.executer("INSERT INTO membres (id, prenom, categorie) VALUES (" +
                                  std::to_string(m) + ", 'Membre " + std::to_string(m) +
                                  "', 'adulte')"));
        for (int a = 0; a < 30; ++a) {
          KAVELO_ESSAYER(b.executer("INSERT INTO sac_articles (membre_id, nom, present) VALUES (" +
                                    std::to_string(m) + ", 'Article " + std::to_string(a) +
                                    (a % 3 ? " lampe frontale" : " sifflet") + "', " +
                                    std::to_string(a % 2) + ")"));
        }
      }
      return {};
    });
    pret_ = ecrit.has_value();
  }
  bool pret() const { return foyer && pret_; }
};

Foyer& foyer_partage() {
  static Foyer f;
  return f;
}

void ObjetsDesignes(benchmark::State& etat) {
  Foyer& f = foyer_partage();
  if (!f.pret()) return etat.SkipWithError("foyer d'essai non créé");
  mesurer(etat, [&] {
    auto r = appeler(app::objets_designes, *f.foyer, "objets_designes",
                     Json{{"texte", "Où sont les lampes frontales de secours ?"}});
    return r && r->succes;
  });
}
BENCHMARK(ObjetsDesignes)->Iterations(50)->Unit(benchmark::kMillisecond)->UseRealTime();

void BilanEquipement(benchmark::State& etat) {
  Foyer& f = foyer_partage();
  if (!f.pret()) return etat.SkipWithError("foyer d'essai non créé");
  mesurer(etat, [&] {
    auto r = appeler(app::bilan_equipement, *f.foyer, "bilan_equipement", Json::object());
    return r && r->succes;
  });
}
BENCHMARK(BilanEquipement)->Iterations(50)->Unit(benchmark::kMillisecond)->UseRealTime();

void EvaluerHabitation(benchmark::State& etat) {
  Foyer& f = foyer_partage();
  if (!f.pret()) return etat.SkipWithError("foyer d'essai non créé");
  mesurer(etat, [&] {
    return f.foyer
        ->ecrire([](Base& b) {
          return moteur::evaluer_habitation(b, 1, std::nullopt, {}, {},
                                            moteur::aujourdhui_en_jours());
        })
        .has_value();
  });
}
BENCHMARK(EvaluerHabitation)->Iterations(50)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
