// Consumption, moves and inventories on a household of 3 places (the main one
// with 20 rooms) holding 10,000 objects: 8,000 in the main place, 1,500 of
// them stored in 300 containers nested up to 3 levels, a third with an expiry
// date, about 150 genres; and 50,000 consumption log rows over the last year,
// a fifth of them in the last 30 days. Each reports its median and 99th
// percentile (goal: p99 under 5 ms).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "appel_commande.hpp"
#include "base/etat_foyer.hpp"
#include "base_essai.hpp"
#include "inventaire_objets/consommations.hpp"
#include "lieux/liste_habitations.hpp"
#include "mesure.hpp"
#include "objets/accord_pieces.hpp"
#include "objets/catalogue_objets.hpp"
#include "objets/commandes_mouvements.hpp"
#include "objets/commandes_objets.hpp"
#include "objets/valeurs_genres.hpp"

namespace {

using namespace kavelo;
using kavelo::bench::appeler;
using kavelo::bench::BaseDEssai;
using kavelo::bench::mesurer;
using moteur::Base;
using moteur::EtatFoyer;

constexpr int kPieces = 20;
constexpr int kObjets = 10'000;
constexpr int kDansPrincipal = 8'000;
constexpr int kContenants = 300;
constexpr int kRanges = 1'500;
constexpr int kGenres = 150;
constexpr int kJournal = 50'000;

std::string pieces_json(int n, bool equipees) {
  std::string j = "[";
  for (int p = 0; p < n; ++p) {
    if (p > 0) j += ",";
    j += R"({"niveau":0,"usage":"cuisine","uid":"p)" + std::to_string(p) + R"(","equipements":)" +
         (equipees ? R"(["extincteur","detecteur-fumee"])" : "[]") + "}";
  }
  return j + "]";
}

struct Foyer {
  BaseDEssai essai;
  std::unique_ptr<EtatFoyer> foyer;
  std::int64_t malle = 0;  // a top-level container holding 10 objects
  moteur::Habitation principal;
  bool pret_ = false;

  Foyer() {
    moteur::objets::brancher_catalogue_objets();
    if (!essai.pret() || !essai.base()) return;
    foyer = std::make_unique<EtatFoyer>(std::move(*essai.base()));
    auto ecrit = foyer->ecrire([&](Base& b) -> Resultat<void> {
      KAVELO_ESSAYER(
          b.executer("INSERT INTO habitations (id, nom, role, pieces) VALUES (1, "
                     "'Maison', 'principal', '" +
                     pieces_json(kPieces, true) + "')"));
      for (int n = 2; n <= 3; ++n) {
        KAVELO_ESSAYER(b.executer("INSERT INTO habitations (id, nom, role, pieces) VALUES (" +
                                  std::to_string(n) + ", 'Lieu', 'secondaire', '" +
                                  pieces_json(2, false) + "')"));
      }
      const auto valeurs = moteur::objets::valeurs_genres();
      auto objet = b.preparer(
          "INSERT INTO objets (habitation_id, piece_uid, genre, format, quantite, rangement, "
          "range_dans, peremption, acquis_le, ajoute_le) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, "
          "'2024-03-31', '2024-01-31')");
      if (!objet) return echec(std::move(objet.error()));
      for (int o = 0; o < kObjets; ++o) {
        const int lieu = o < kDansPrincipal ? 1 : 2 + o % 2;
        const int piece = o % (lieu == 1 ? kPieces : 2);
        std::string genre, format, rangement, range_dans;
        double quantite = 2;
        if (o < kContenants) {
          // Containers: a third at the top, a third in those, a third one level deeper.
          genre = "caisse-rangement";
          rangement = "c" + std::to_string(o);
          if (o >= 100) range_dans = "c" + std::to_string(o - 100);
          quantite = 1;
        } else if (o < kContenants + 200) {
          genre = "eau";
          format = "bouteille";
          quantite = 6;
        } else {
          const auto& v = valeurs[static_cast<std::size_t>(o) % kGenres];
          genre = v.genre;
          if (!v.formats.empty())
            format = v.formats[static_cast<std::size_t>(o) % v.formats.size()].cle;
          // 1,500 objects stored, five in each container.
          if (o < kContenants + 200 + kRanges) range_dans = "c" + std::to_string(o % kContenants);
        }
        // The stored objects stand in their container's room.
        const int piece_effective = range_dans.empty() ? piece : (o % kContenants) % kPieces;
        const bool date = o % 3 == 0;
        char peremption[11];
        std::snprintf(peremption, sizeof peremption, "2027-%02d-15", 1 + o % 12);
        objet->reinitialiser();
        objet->lier(1, std::int64_t{lieu})
            .lier(2, "p" + std::to_string(range_dans.empty() || o < kContenants ? piece
                                                                                : piece_effective))
            .lier(3, genre)
            .lier(4, format)
            .lier(5, quantite)
            .lier(6, rangement)
            .lier(7, range_dans);
        if (date)
          objet->lier(8, std::string(peremption));
        else
          objet->lier(8, std::optional<std::string>{});
        KAVELO_ESSAYER(objet->executer());
      }
      // The first top-level container holds exactly 10 objects.
      KAVELO_ESSAYER(b.executer(
          "UPDATE objets SET range_dans = 'c0', piece_uid = 'p0' WHERE id IN (SELECT id FROM "
          "objets WHERE habitation_id = 1 AND rangement = '' AND range_dans = '' AND genre != "
          "'eau' ORDER BY id LIMIT 5)"));
      auto requete = b.preparer("SELECT id FROM objets WHERE rangement = 'c0'");
      if (!requete) return echec(std::move(requete.error()));
      auto ids = requete->lire_lignes(
          [](const moteur::Requete& r) -> Resultat<std::int64_t> { return r.entier(0); });
      if (!ids || ids->empty()) return echec(Erreur("malle introuvable"));
      malle = ids->front();
      KAVELO_ESSAYER(b.executer(
          "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
          std::to_string(kJournal - 1) +
          ") INSERT INTO objets_consommations (habitation_id, genre, format, le, quantite) "
          "SELECT 1 + i % 3, CASE i % 4 WHEN 0 THEN 'eau' WHEN 1 THEN 'conserves' WHEN 2 THEN "
          "'piles' ELSE 'bougies' END, CASE i % 4 WHEN 0 THEN 'bouteille' ELSE '' END, "
          "date('now', '-' || CASE WHEN i % 5 = 0 THEN i % 30 ELSE 30 + i % 335 END || ' "
          "days'), 1 + i % 3 FROM n"));
      // The plan's equipment settles once, so that the timed runs meet an unchanged plan.
      std::vector<moteur::Habitation> lieux;
      KAVELO_LIRE(lieux, moteur::lister_habitations(b));
      for (const moteur::Habitation& h : lieux)
        if (h.id == 1) principal = h;
      return moteur::accorder_objets_aux_pieces(b, 1, principal.pieces, principal.toit);
    });
    pret_ = ecrit.has_value() && malle > 0;
  }
  bool pret() const { return foyer && pret_; }
};

Foyer& foyer_partage() {
  static Foyer f;
  return f;
}

void PrendreEtRemettreUneReserve(benchmark::State& etat) {
  Foyer& f = foyer_partage();
  if (!f.pret()) return etat.SkipWithError("foyer d'essai non créé");
  const Json c = {{"habitation_id", 1}, {"genre", "eau"}, {"format", "bouteille"}};
  mesurer(etat, [&] {
    auto pris = appeler(app::consommer_reserve, *f.foyer, "consommer_reserve",
                        Json{{"case", c}, {"quantite", 1.5}});
    auto remis = appeler(app::remettre_reserve, *f.foyer, "remettre_reserve",
                         Json{{"case", c}, {"quantite", 1.5}});
    return pris && pris->succes && remis && remis->succes;
  });
}
BENCHMARK(PrendreEtRemettreUneReserve)
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void ConsommerObjets(benchmark::State& etat) {
  Foyer& f = foyer_partage();
  if (!f.pret()) return etat.SkipWithError("foyer d'essai non créé");
  // A small take each time from 1,200 litres: the state barely moves.
  mesurer(etat, [&] {
    auto r = appeler(app::consommer_objets, *f.foyer, "consommer_objets",
                     Json{{"habitationId", 1}, {"genre", "eau"}, {"nom", ""}, {"quantite", 0.5}});
    return r && r->succes;
  });
}
BENCHMARK(ConsommerObjets)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

void DeplacerUnContenantDeDixObjets(benchmark::State& etat) {
  Foyer& f = foyer_partage();
  if (!f.pret()) return etat.SkipWithError("foyer d'essai non créé");
  int n = 0;
  mesurer(etat, [&] {
    const std::string piece = "p" + std::to_string(1 + n++ % (kPieces - 1));
    auto r = appeler(app::deplacer_objet, *f.foyer, "deplacer_objet",
                     Json{{"id", f.malle}, {"habitationId", 1}, {"pieceUid", piece}});
    return r && r->succes;
  });
}
BENCHMARK(DeplacerUnContenantDeDixObjets)
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void InventaireLieu(benchmark::State& etat) {
  Foyer& f = foyer_partage();
  if (!f.pret()) return etat.SkipWithError("foyer d'essai non créé");
  mesurer(etat, [&] {
    auto r = appeler(app::inventaire_lieu, *f.foyer, "inventaire_lieu", Json{{"habitationId", 1}});
    return r && r->succes;
  });
}
BENCHMARK(InventaireLieu)->Iterations(100)->Unit(benchmark::kMillisecond)->UseRealTime();

void PeremptionsLieux(benchmark::State& etat) {
  Foyer& f = foyer_partage();
  if (!f.pret()) return etat.SkipWithError("foyer d'essai non créé");
  mesurer(etat, [&] {
    auto r = appeler(app::peremptions_lieux, *f.foyer, "peremptions_lieux", Json{{"jours", 60}});
    return r && r->succes;
  });
}
BENCHMARK(PeremptionsLieux)->Iterations(100)->Unit(benchmark::kMillisecond)->UseRealTime();

void AlertesSites(benchmark::State& etat) {
  Foyer& f = foyer_partage();
  if (!f.pret()) return etat.SkipWithError("foyer d'essai non créé");
  mesurer(etat, [&] {
    auto r = appeler(app::alertes_sites, *f.foyer, "alertes_sites", Json::object());
    return r && r->succes;
  });
}
BENCHMARK(AlertesSites)->Iterations(100)->Unit(benchmark::kMillisecond)->UseRealTime();

void ConsommationsRecentes(benchmark::State& etat) {
  Foyer& f = foyer_partage();
  if (!f.pret()) return etat.SkipWithError("foyer d'essai non créé");
  const auto fenetre = etat.range(0);
  mesurer(etat, [&] {
    return f.foyer
        ->lire([&](Base& b) { return moteur::objets::consommations_recentes(b, fenetre); })
        .has_value();
  });
}
BENCHMARK(ConsommationsRecentes)
    ->Arg(7)
    ->Arg(30)
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void AccorderUnPlanInchange(benchmark::State& etat) {
  Foyer& f = foyer_partage();
  if (!f.pret()) return etat.SkipWithError("foyer d'essai non créé");
  mesurer(etat, [&] {
    return f.foyer
        ->ecrire([&](Base& b) {
          return moteur::accorder_objets_aux_pieces(b, 1, f.principal.pieces, f.principal.toit);
        })
        .has_value();
  });
}
BENCHMARK(AccorderUnPlanInchange)->Iterations(100)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
