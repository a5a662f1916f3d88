// The needs commands on a large household: 20 members with bags of 40
// articles each, 10,000 stock articles (a third of them water and food with
// dates), a main place with 5,000 objects and two secondary places with
// 5,000 each. Each command runs through its handler on the real encrypted
// database, answer included; a second figure times the household lock alone.
// Goal: 5 ms; each reports its p50 and p99 over 200 runs.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/etat_foyer.hpp"
#include "base/foyer.hpp"
#include "base/reglages.hpp"
#include "base/schema_foyer.hpp"
#include "besoins/commandes_besoins.hpp"
#include "besoins/ressources_foyer.hpp"
#include "besoins/sacs_et_renouvellement.hpp"
#include "commandes/requete.hpp"
#include "dossier_temporaire.hpp"
#include "membres/membres.hpp"
#include "mesure.hpp"

namespace {

using namespace kavelo;
using namespace kavelo::moteur;

struct Foyer {
  test::DossierTemporaire dossier;
  std::unique_ptr<EtatFoyer> etat;

  explicit Foyer(std::string_view territoire) {
    Cle32 cle;
    for (std::size_t i = 0; i < 32; ++i) cle.data()[i] = static_cast<std::uint8_t>(i * 7 + 3);
    auto base = ouvrir_base_chiffree(dossier / "foyer" / "foyer.sqlite", cle);
    if (!base) return;
    auto prete = preparer_base_foyer(std::move(*base));
    if (!prete || !remplir(*prete) || !ecrire_reglage(*prete, "territoire", territoire)) return;
    etat = std::make_unique<EtatFoyer>(std::move(*prete));
  }

  static bool remplir(Base& b) {
    if (!b.executer("BEGIN")) return false;
    auto membre = b.preparer(
        "INSERT INTO membres (prenom, categorie, annee_naissance, poids_kg, traitements) VALUES "
        "(?1, ?2, ?3, ?4, ?5)");
    auto sac = b.preparer(
        "INSERT INTO sac_articles (membre_id, nom, quantite, peremption, present, leger) VALUES "
        "(?1, ?2, 1, CASE WHEN ?3 % 4 = 0 THEN date('now', '+' || (?3 % 400) || ' days') END, "
        "?3 % 2, ?3 % 5 = 0)");
    if (!membre || !sac) return false;
    const char* const categories[] = {"adulte", "adulte", "enfant", "bebe", "animal"};
    for (int i = 0; i < 20; ++i) {
      const std::string categorie = categories[i % 5];
      membre->reinitialiser()
          .lier(1, "Membre " + std::to_string(i))
          .lier(2, categorie)
          .lier(3, 1950 + i * 3)
          .lier(4, categorie == "animal" ? std::optional<double>(12) : std::nullopt)
          .lier(5, i % 3 == 0 ? std::string("Lévothyrox matin") : std::string());
      if (!membre->executer()) return false;
      for (int j = 0; j < 40; ++j) {
        sac->reinitialiser()
            .lier(1, i + 1)
            .lier(2, j % 8 == 0 ? std::string("Lampe frontale")
                                : "Article de sac " + std::to_string(j))
            .lier(3, i * 40 + j);
        if (!sac->executer()) return false;
      }
    }
    const char* const autres[] = {"medicaments", "hygiene", "energie", "outillage"};
    auto article = b.preparer(
        "INSERT INTO stock_articles (categorie, nom, quantite, unite, emplacement, peremption, "
        "litres_par_unite, kcal_par_unite, ajoute_le) VALUES (?1, ?2, ?3, ?4, 'Cellier', "
        "CASE WHEN ?5 = 1 THEN date('now', '+' || (?6 % 900 - 60) || ' days') END, ?7, ?8, "
        "date('now'))");
    if (!article) return false;
    for (int i = 0; i < 10'000; ++i) {
      // A third water and food with dates, the rest spread over the others.
      const bool vivres = i % 3 == 0;
      const std::string categorie = vivres ? (i % 2 == 0 ? "eau" : "nourriture") : autres[i % 4];
      article->reinitialiser()
          .lier(1, categorie)
          .lier(2, i % 11 == 0 ? std::string("Ouvre-boîte") : "Article " + std::to_string(i))
          .lier(3, static_cast<double>(1 + i % 12))
          .lier(4, categorie == "eau" ? "bouteille" : "unité")
          .lier(5, vivres ? 1 : 0)
          .lier(6, i)
          .lier(7, categorie == "eau" ? std::optional<double>(1.5) : std::nullopt)
          .lier(8, categorie == "nourriture" ? std::optional<double>(800) : std::nullopt);
      if (!article->executer()) return false;
    }
    if (!b.executer("INSERT INTO habitations (nom, role) VALUES ('A', 'principal'), ('B', "
                    "'secondaire'), ('C', 'secondaire')")) {
      return false;
    }
    auto objet = b.preparer(
        "INSERT INTO objets (habitation_id, genre, quantite, volume_l, kcal) VALUES (?1, ?2, ?3, "
        "?4, ?5)");
    if (!objet) return false;
    const char* const genres[] = {"eau", "conserves", "extincteur", "lampe", "piles"};
    for (int i = 0; i < 15'000; ++i) {
      const std::string genre = genres[i % 5];
      objet->reinitialiser()
          .lier(1, 1 + i / 5'000)
          .lier(2, genre)
          .lier(3, static_cast<double>(1 + i % 6))
          .lier(4, genre == "eau" ? std::optional<double>(1.5) : std::nullopt)
          .lier(5, genre == "conserves" ? std::optional<double>(400) : std::nullopt);
      if (!objet->executer()) return false;
    }
    return b.executer("COMMIT").has_value();
  }
};

Foyer& foyer(std::string_view territoire) {
  static Foyer fr("fr");
  static Foyer us("us");
  return territoire == "us" ? us : fr;
}

using bench::mesurer;

void commande(benchmark::State& etat, void (*gestionnaire)(app::RequetePage, EtatFoyer&),
              std::string territoire, std::string nom, Json corps) {
  Foyer& f = foyer(territoire);
  if (!f.etat) return etat.SkipWithError("household not prepared");
  mesurer(etat, [&] {
    bool succes = false;
    app::RequetePage r;
    r.nom = nom;
    r.corps = corps;
    r.canal = app::CanalReponse([&](app::Reponse rep) { succes = rep.succes; });
    gestionnaire(std::move(r), *f.etat);
    return succes;
  });
}

// What the shopping list reads under the household lock, without the
// computation and the answer that follow it.
void verrou_liste_de_courses(benchmark::State& etat) {
  Foyer& f = foyer("fr");
  if (!f.etat) return etat.SkipWithError("household not prepared");
  mesurer(etat, [&] {
    auto lu = f.etat->lire([](Base& b) -> Resultat<std::size_t> {
      auto membres = lister_membres(b);
      if (!membres) return echec(std::move(membres.error()));
      auto articles = evaluer_besoins_foyer(b);
      if (!articles) return echec(std::move(articles.error()));
      auto sacs = sacs_des_membres(b);
      if (!sacs) return echec(std::move(sacs.error()));
      return membres->size() + articles->size() + sacs->size();
    });
    if (lu) benchmark::DoNotOptimize(*lu);
    return lu.has_value();
  });
}

#define KAVELO_CENTILES Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime()

BENCHMARK_CAPTURE(commande, besoins_foyer_90, app::besoins_foyer, "fr", "besoins_foyer",
                  Json{{"jours", 90}})
    ->KAVELO_CENTILES;
BENCHMARK_CAPTURE(commande, liste_de_courses_90, app::liste_de_courses, "fr", "liste_de_courses",
                  Json{{"jours", 90}})
    ->KAVELO_CENTILES;
BENCHMARK_CAPTURE(commande, autonomie, app::autonomie, "fr", "autonomie", Json::object())
    ->KAVELO_CENTILES;
BENCHMARK_CAPTURE(commande, catalogue_calculateurs_us, app::catalogue_calculateurs, "us",
                  "catalogue_calculateurs", Json::object())
    ->KAVELO_CENTILES;
BENCHMARK(verrou_liste_de_courses)->KAVELO_CENTILES;

}  // namespace
