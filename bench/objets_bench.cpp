// The object commands on a household of 10 places and 10,000 objects, a
// tenth of them in chains of containers 8 levels deep, 1,000 with a photo,
// 300 per-genre settings and 500 targets: the listing of every place and of
// one place, a save into the deepest container, and the missing targets.
// Each reports its median and 99th percentile (goal: p99 under 5 ms).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "base/etat_foyer.hpp"
#include "base_essai.hpp"
#include "commandes/requete.hpp"
#include "appel_commande.hpp"
#include "mesure.hpp"
#include "objets/catalogue_genres.hpp"
#include "objets/catalogue_objets.hpp"
#include "objets/commandes_objets.hpp"
#include "objets/valeurs_genres.hpp"

namespace {

using namespace kavelo;
using kavelo::app::Reponse;
using kavelo::bench::appeler;
using kavelo::bench::BaseDEssai;
using kavelo::bench::mesurer;
using moteur::Base;
using moteur::EtatFoyer;

constexpr int kLieux = 10;
constexpr int kObjets = 10'000;
constexpr int kChaines = 125;  // 8 objects in containers each
constexpr int kNiveaux = 8;

struct Foyer {
  BaseDEssai essai;
  std::unique_ptr<EtatFoyer> foyer;
  std::int64_t profond = 0;  // the deepest container of the first chain
  bool pret_ = false;

  Foyer() {
    moteur::objets::brancher_catalogue_objets();
    if (!essai.pret() || !essai.base()) return;
    foyer = std::make_unique<EtatFoyer>(std::move(*essai.base()));
    auto ecrit = foyer->ecrire([&](Base& b) -> Resultat<void> {
      for (int n = 1; n <= kLieux; ++n) {
        KAVELO_ESSAYER(b.executer(
            "INSERT INTO habitations (id, nom, role, pieces) VALUES (" + std::to_string(n) +
            ", 'Lieu', 'secondaire', '[{\"niveau\":0,\"usage\":\"cave\",\"uid\":\"p" +
            std::to_string(n) + "\",\"equipements\":[]}]')"));
      }
      const auto valeurs = moteur::objets::valeurs_genres();
      auto objet = b.preparer(
          "INSERT INTO objets (habitation_id, piece_uid, genre, format, quantite, rangement, "
          "range_dans, acquis_le, ajoute_le) VALUES (?1, ?2, ?3, ?4, 2, ?5, ?6, '2024-03-31', "
          "'2024-01-31')");
      if (!objet) return echec(std::move(objet.error()));
      for (int o = 0; o < kObjets; ++o) {
        const int chaine = o / kNiveaux;
        // A chain stands in one place.
        const int n = (chaine < kChaines ? chaine : o) % kLieux + 1;
        std::string genre, format, rangement, range_dans;
        if (chaine < kChaines) {
          // A chain: 7 containers each inside the previous, then an item in the last.
          const int niveau = o % kNiveaux;
          genre = niveau < kNiveaux - 1 ? "caisse-rangement" : "piles";
          if (niveau < kNiveaux - 1)
            rangement = "c" + std::to_string(chaine) + "-" + std::to_string(niveau);
          if (niveau > 0)
            range_dans = "c" + std::to_string(chaine) + "-" + std::to_string(niveau - 1);
        } else {
          const auto& v = valeurs[static_cast<std::size_t>(o) % valeurs.size()];
          genre = v.genre;
          if (!v.formats.empty())
            format = v.formats[static_cast<std::size_t>(o) % v.formats.size()].cle;
        }
        objet->reinitialiser();
        KAVELO_ESSAYER(objet->lier(1, std::int64_t{n})
                           .lier(2, "p" + std::to_string(n))
                           .lier(3, genre)
                           .lier(4, format)
                           .lier(5, rangement)
                           .lier(6, range_dans)
                           .executer());
        if (o == kNiveaux - 2) profond = b.dernier_id();
      }
      KAVELO_ESSAYER(b.executer(
          "INSERT INTO objets_photos (objet_id, photo) SELECT id, zeroblob(20000) FROM objets "
          "WHERE id % 10 = 3"));
      auto reglage = b.preparer(
          "INSERT OR IGNORE INTO objets_reglages (genre, format, poids_g) VALUES (?1, ?2, 100)");
      auto objectif = b.preparer(
          "INSERT OR IGNORE INTO objets_objectifs (habitation_id, genre, format, quantite) "
          "VALUES (?1, ?2, ?3, 50)");
      if (!reglage || !objectif) return echec(Erreur("préparation"));
      for (int i = 0; i < 500; ++i) {
        const auto& v = valeurs[static_cast<std::size_t>(i) % valeurs.size()];
        const std::string format = v.formats.empty() ? "" : std::string(v.formats.front().cle);
        if (i < 300) {
          reglage->reinitialiser();
          KAVELO_ESSAYER(reglage->lier(1, v.genre).lier(2, format).executer());
        }
        objectif->reinitialiser();
        KAVELO_ESSAYER(objectif->lier(1, std::int64_t{i % kLieux + 1})
                           .lier(2, v.genre)
                           .lier(3, format)
                           .executer());
      }
      return {};
    });
    pret_ = ecrit.has_value() && profond > 0;
  }
  bool pret() const { return foyer && pret_; }
};

Foyer& foyer_partage() {
  static Foyer f;
  return f;
}

void ObjetsTousLieux(benchmark::State& etat) {
  Foyer& f = foyer_partage();
  if (!f.pret()) return etat.SkipWithError("foyer d'essai non créé");
  mesurer(etat, [&] {
    auto r = appeler(app::objets, *f.foyer, "objets",
                     Json{{"habitationId", nullptr}, {"retires", false}});
    return r && r->succes;
  });
}
BENCHMARK(ObjetsTousLieux)->Iterations(100)->Unit(benchmark::kMillisecond)->UseRealTime();

void ObjetsUnLieu(benchmark::State& etat) {
  Foyer& f = foyer_partage();
  if (!f.pret()) return etat.SkipWithError("foyer d'essai non créé");
  mesurer(etat, [&] {
    auto r =
        appeler(app::objets, *f.foyer, "objets", Json{{"habitationId", 4}, {"retires", false}});
    return r && r->succes;
  });
}
BENCHMARK(ObjetsUnLieu)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

void EnregistrerDansLeContenantLePlusProfond(benchmark::State& etat) {
  Foyer& f = foyer_partage();
  if (!f.pret()) return etat.SkipWithError("foyer d'essai non créé");
  Json objet = {{"habitation_id", 1},
                {"genre", "piles"},
                {"format", "aa"},
                {"contenant_id", f.profond},
                {"quantite", 4}};
  mesurer(etat, [&] {
    auto r = appeler(app::enregistrer_objet, *f.foyer, "enregistrer_objet", Json{{"objet", objet}});
    return r && r->succes;
  });
}
BENCHMARK(EnregistrerDansLeContenantLePlusProfond)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void ObjectifsManquants(benchmark::State& etat) {
  Foyer& f = foyer_partage();
  if (!f.pret()) return etat.SkipWithError("foyer d'essai non créé");
  mesurer(etat, [&] {
    auto r = appeler(app::objectifs_manquants, *f.foyer, "objectifs_manquants", Json::object());
    return r && r->succes;
  });
}
BENCHMARK(ObjectifsManquants)->Iterations(100)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
