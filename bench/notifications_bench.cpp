// The notification state on the home screen benchmark's household (10 places
// of 20 rooms, 10,000 objects with expiry and warranty dates over the coming
// year, 6 members with 30-article bags) with 1,000 stock articles, 40 papers,
// 50 reminders, 200 cellar lots, a year of upkeep records and a running
// operation with 2,000 uses and 100 logbook entries. `EtatNotifications` is
// the command's whole work (seeding check, engine, backup age, sort, answer)
// with how long it holds the household's write lock; `CalculerNotifications`
// the engine alone on a read snapshot. Goal: under 50 ms, since the page asks
// every 20 seconds and after every change.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "base/etat_foyer.hpp"
#include "base/foyer.hpp"
#include "base_essai.hpp"
#include "besoins/ressources_foyer.hpp"
#include "calendrier/dates.hpp"
#include "inventaire_objets/consommations.hpp"
#include "mesure.hpp"
#include "notifications/calcul.hpp"
#include "notifications/etat_notifications.hpp"
#include "objets/catalogue_objets.hpp"
#include "objets/valeurs_genres.hpp"
#include "parametres/parametres.hpp"
#include "preparation/etat_general.hpp"

namespace {

using namespace kavelo;
using kavelo::bench::BaseDEssai;
using kavelo::bench::mesurer;
using moteur::Base;
using moteur::EtatFoyer;

constexpr int kLieux = 10;
constexpr int kPiecesParLieu = 20;
constexpr int kObjets = 10'000;

std::string pieces_json(int lieu) {
  std::string json = "[";
  for (int p = 0; p < kPiecesParLieu; ++p) {
    if (p > 0) json += ",";
    json += R"({"niveau":0,"usage":"chambre","uid":"l)" + std::to_string(lieu) + "p" +
            std::to_string(p) + R"(","equipements":["detecteur-fumee"]})";
  }
  return json + "]";
}

Resultat<void> executer(Base& b, const std::string& sql) {
  return b.executer(sql);
}

Resultat<void> remplir(Base& b) {
  for (int n = 1; n <= kLieux; ++n) {
    KAVELO_ESSAYER(executer(
        b, "INSERT INTO habitations (id, nom, role, commune, pieces, chauffage_combustion, "
           "foyer_chauffage, ramonage_le, chaudiere, entretien_chaudiere_le) VALUES (" +
               std::to_string(n) + ", 'Lieu " + std::to_string(n) + "', '" +
               (n == 1 ? "principal" : "secondaire") + "', 'Brive', '" + pieces_json(n) +
               "', 1, 'ferme', date('now', '-" + std::to_string(330 + n * 3) +
               " days'), 'gaz', date('now', '-" + std::to_string(340 + n) + " days'))"));
  }
  const auto valeurs = moteur::objets::valeurs_genres();
  auto objet = b.preparer(
      "INSERT INTO objets (id, habitation_id, piece_uid, genre, quantite, peremption, acquis_le, "
      "garantie_mois) VALUES (?1, ?2, ?3, ?4, 2, date('now', ?5), date('now', ?6), 24)");
  if (!objet) return echec(std::move(objet.error()));
  for (int o = 1; o <= kObjets; ++o) {
    const int lieu = o % kLieux + 1;
    const auto& v = valeurs[static_cast<std::size_t>(o) % valeurs.size()];
    objet->reinitialiser();
    KAVELO_ESSAYER(objet->lier(1, std::int64_t{o})
                       .lier(2, std::int64_t{lieu})
                       .lier(3, "l" + std::to_string(lieu) + "p" + std::to_string(o % kPiecesParLieu))
                       .lier(4, v.genre)
                       .lier(5, "+" + std::to_string(o % 365) + " days")
                       .lier(6, "-" + std::to_string(730 - o % 365) + " days")
                       .executer());
  }
  for (int s = 0; s < 1000; ++s) {
    KAVELO_ESSAYER(executer(
        b, "INSERT INTO stock_articles (id, categorie, nom, quantite, unite, peremption) VALUES (" +
               std::to_string(s + 1) + ", '" + (s % 2 ? "nourriture" : "eau") + "', 'Article " +
               std::to_string(s) + "', 3, 'L', date('now', '" + std::to_string(s % 400 - 30) + " days'))"));
  }
  KAVELO_ESSAYER(executer(b, "DELETE FROM membres"));
  for (int m = 1; m <= 6; ++m) {
    KAVELO_ESSAYER(executer(b, "INSERT INTO membres (id, prenom, categorie) VALUES (" + std::to_string(m) +
                                   ", 'Membre " + std::to_string(m) + "', 'adulte')"));
    for (int a = 0; a < 30; ++a) {
      KAVELO_ESSAYER(executer(b, "INSERT INTO sac_articles (membre_id, nom, present, peremption) VALUES (" +
                                     std::to_string(m) + ", 'Article " + std::to_string(a) + "', " +
                                     std::to_string(a % 2) + ", date('now', '" + std::to_string(a * 12) +
                                     " days'))"));
    }
  }
  for (int p = 0; p < 40; ++p) {
    KAVELO_ESSAYER(executer(b, "INSERT INTO papiers (membre_id, genre, intitule, date_document, expire_le) VALUES (" +
                                   std::to_string(p % 6 + 1) + ", 'identite', 'Papier " + std::to_string(p) +
                                   "', '2020-01-01', date('now', '" + std::to_string(p * 20 - 100) + " days'))"));
  }
  for (int r = 0; r < 50; ++r) {
    KAVELO_ESSAYER(executer(b, "INSERT INTO notifications_rappels (mode, titre, echeance, recurrence) VALUES ('" +
                                   std::string(r % 2 ? "operations" : "preparation") + "', 'Rappel " +
                                   std::to_string(r) + "', datetime('now', '" + std::to_string(r * 6 - 100) +
                                   " hours'), 'quotidienne')"));
  }
  for (int v = 1; v <= 200; ++v) {
    KAVELO_ESSAYER(executer(b, "INSERT INTO cave_vins (id, domaine) VALUES (" + std::to_string(v) + ", 'Domaine')"));
    KAVELO_ESSAYER(executer(b, "INSERT INTO cave_lots (vin_id, habitation_id, entrees, entre_le, boire_de, boire_a) VALUES (" +
                                   std::to_string(v) + ", 1, 6, '2020-01-01', 2020, " +
                                   std::to_string(2024 + v % 6) + ")"));
  }
  for (int e = 0; e < 365; ++e) {
    KAVELO_ESSAYER(executer(b, "INSERT INTO entretiens_faits (habitation_id, objet_id, geste, le) VALUES (" +
                                   std::to_string(e % kLieux + 1) + ", " + std::to_string(e * 27 + 1) +
                                   ", 'verification', date('now', '-" + std::to_string(e) + " days'))"));
  }
  KAVELO_ESSAYER(executer(b, "INSERT INTO operation (id, scenario, habitation_id, debut) VALUES (1, 'inondation', 1, datetime('now', '-3 days'))"));
  for (int c = 0; c < 2000; ++c) {
    KAVELO_ESSAYER(executer(b, "INSERT INTO consommations (article_id, quantite, le) VALUES (" +
                                   std::to_string(c % 1000 + 1) + ", 0.01, date('now', '-" +
                                   std::to_string(c % 3) + " days'))"));
  }
  for (int j = 0; j < 100; ++j) {
    KAVELO_ESSAYER(executer(b, "INSERT INTO carnet_de_bord (categorie, texte, le, evenement_debut) SELECT "
                               "'evenement', 'Entrée', datetime('now', '-" + std::to_string(j * 30 + 200) +
                                   " minutes'), debut FROM operation"));
  }
  return {};
}

struct Foyer {
  BaseDEssai essai;
  std::unique_ptr<EtatFoyer> foyer;
  std::filesystem::path donnees = essai.chemin().parent_path().parent_path() / "donnees";
  std::shared_ptr<app::EtatParametres> parametres;
  bool pret_ = false;

  Foyer() {
    moteur::objets::brancher_catalogue_objets();
    if (!essai.pret() || !essai.base()) return;
    std::filesystem::create_directories(donnees);
    parametres = app::creer_etat_parametres(donnees);
    foyer = std::make_unique<EtatFoyer>(std::move(*essai.base()), [this] {
      return moteur::ouvrir_base_foyer_en_lecture(essai.chemin(), essai.cle());
    });
    pret_ = foyer->ecrire(remplir).has_value();
    // The first call seeds every check-list; the later ones find them up to date.
    pret_ = pret_ && app::calculer_etat_notifications(*foyer, *parametres, donnees).has_value();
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

void EtatNotifications(benchmark::State& etat) {
  Foyer& f = foyer_partage();
  if (!f.pret()) return etat.SkipWithError("foyer d'essai non créé");
  std::vector<double> verrou;
  std::size_t alertes = 0;
  mesurer(etat, [&] {
    // The write lock is held by the seeding check alone; timed on its own.
    const auto debut = std::chrono::steady_clock::now();
    auto seme = f.foyer->ecrire([](Base& b) { return moteur::semer_listes_des_lieux(b); });
    verrou.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count());
    if (!seme) return false;
    auto e = app::calculer_etat_notifications(*f.foyer, *f.parametres, f.donnees);
    if (!e) return false;
    alertes = e->alertes.size();
    benchmark::DoNotOptimize(app::ecrire_etat_notifications(*e));
    return true;
  });
  if (verrou.empty()) return;
  etat.counters["verrou_p50_ms"] = centile(verrou, 0.5);
  etat.counters["verrou_p99_ms"] = centile(verrou, 0.99);
  etat.counters["alertes"] = static_cast<double>(alertes);
}
BENCHMARK(EtatNotifications)->Iterations(30)->Unit(benchmark::kMillisecond)->UseRealTime();

void CalculerNotifications(benchmark::State& etat) {
  Foyer& f = foyer_partage();
  if (!f.pret()) return etat.SkipWithError("foyer d'essai non créé");
  static const moteur::BesoinsFoyerReels besoins;
  static const moteur::objets::ReservesInventaire reserves;
  const moteur::ReglagesCalcul reglages;
  mesurer(etat, [&] {
    auto r = f.foyer->lire([&](Base& b) {
      return moteur::calculer_notifications(b, reglages, {besoins, reserves, moteur::aujourdhui_en_jours()});
    });
    benchmark::DoNotOptimize(r);
    return r.has_value();
  });
}
BENCHMARK(CalculerNotifications)->Iterations(30)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
