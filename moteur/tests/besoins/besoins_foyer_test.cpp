#include "besoins/besoins_foyer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calendrier/dates.hpp"

namespace kavelo::moteur {
namespace {

const std::int64_t kAujourdhui = *jours_depuis_date("2025-03-30");

struct CasCouverture {
  const char* nom;
  std::vector<ReserveDatee> reserves;
  double utile, perdu, deja_perime, manque, en_stock;
  double jours_couverts, autonomie;
};

TEST(CouvertureBesoin, ReservesConsommeesParOrdreDePeremption) {
  const CasCouverture cas[] = {
      {"10 L sans date", {{10, {}}}, 10, 0, 0, 2, 10, 2.5, 2.5},
      {"10 L périmant demain", {{10, 2}}, 8, 2, 0, 4, 10, 2, 2},
      {"10 L, 5 jours restants", {{10, 5}}, 10, 0, 0, 2, 10, 2.5, 2.5},
      {"aucune réserve", {}, 0, 0, 0, 12, 0, 0, 0},
      {"périmé hier", {{10, 0}}, 0, 0, 10, 12, 10, 0, 0},
      {"quantités nulle et négative", {{0, {}}, {-3, {}}}, 0, 0, 0, 12, -3, 0, 0},
      // The undated 8 L cover two days; the reserve of day 1, sorted first,
      // is used first, then the undated one.
      {"datée avant la non datée", {{8, {}}, {4, 1}}, 12, 0, 0, 0, 12, 3, 3},
      // Two days already covered when the second reserve of day 2 comes: it
      // is lost whole.
      {"perdue entière", {{12, 2}, {4, 2}}, 8, 8, 0, 4, 16, 2, 2},
  };
  for (const CasCouverture& c : cas) {
    SCOPED_TRACE(c.nom);
    const CouvertureBesoin r = couverture_besoin(c.reserves, 4, 3);
    EXPECT_DOUBLE_EQ(r.besoin, 12);
    EXPECT_DOUBLE_EQ(r.utile, c.utile);
    EXPECT_DOUBLE_EQ(r.perdu, c.perdu);
    EXPECT_DOUBLE_EQ(r.deja_perime, c.deja_perime);
    EXPECT_DOUBLE_EQ(r.manque, c.manque);
    EXPECT_DOUBLE_EQ(r.en_stock, c.en_stock);
    EXPECT_DOUBLE_EQ(*r.jours_couverts, c.jours_couverts);
    EXPECT_DOUBLE_EQ(*r.autonomie_jours, c.autonomie);
  }
}

TEST(CouvertureBesoin, SansBesoinRienNEstConsomme) {
  const CouvertureBesoin r = couverture_besoin(std::vector<ReserveDatee>{{5, 0}, {7, {}}}, 0, 3);
  EXPECT_EQ(r.utile, 0);
  EXPECT_EQ(r.manque, 0);
  EXPECT_EQ(r.deja_perime, 5);
  EXPECT_FALSE(r.jours_couverts);
  EXPECT_FALSE(r.autonomie_jours);
}

Membre personne(std::string categorie, std::optional<std::int64_t> naissance = {},
                std::optional<double> poids = {}) {
  Membre m;
  m.prenom = "M";
  m.categorie = std::move(categorie);
  m.annee_naissance = naissance;
  m.poids_kg = poids;
  return m;
}

ArticleStock article(std::string categorie, double quantite, std::string unite,
                     std::optional<std::string> peremption = {}) {
  ArticleStock a;
  a.categorie = std::move(categorie);
  a.nom = "a";
  a.quantite = quantite;
  a.unite = std::move(unite);
  a.peremption = std::move(peremption);
  return a;
}

TEST(CalculerBesoinsMembres, DureesRefuseesSelonLeTerritoire) {
  const double refusees[] = {0, -1, std::nan(""), std::numeric_limits<double>::infinity(), 1e300};
  for (double jours : refusees) {
    auto fr = calculer_besoins_membres(Territoire::France, {}, {}, jours, kAujourdhui);
    ASSERT_FALSE(fr) << jours;
    EXPECT_EQ(fr.error().texte(), "La durée doit être un nombre de jours positif.");
    auto us = calculer_besoins_membres(Territoire::EtatsUnis, {}, {}, jours, kAujourdhui);
    ASSERT_FALSE(us) << jours;
    EXPECT_EQ(message_erreur_commande(us.error(), false),
              "The duration must be a positive number of days.");
  }
}

std::vector<std::string> cles(const BesoinsFoyer& b) {
  std::vector<std::string> c;
  for (const Hypothese& h : b.hypotheses) c.push_back(h.cle);
  return c;
}

TEST(CalculerBesoinsMembres, EcheanceEtHypothesesDansLOrdre) {
  const std::vector<Membre> membres{personne("adulte"), personne("enfant"),
                                    personne("animal", 2020, 10), personne("adulte")};
  auto b = calculer_besoins_membres(Territoire::France, membres, {}, 2.5, kAujourdhui);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->aujourd_hui, "2025-03-30");
  EXPECT_EQ(b->echeance, "2025-04-02");
  EXPECT_EQ(cles(*b), (std::vector<std::string>{"eau-personne", "kcal-18", "kcal-13", "eau-animal",
                                                "rotation"}));
  EXPECT_DOUBLE_EQ(b->eau.par_jour, 2 + 2 + 2 + 0.6);
  EXPECT_DOUBLE_EQ(b->nourriture.par_jour, 2341 * 3);

  for (auto [territoire, attendues] :
       {std::pair{Territoire::France, std::vector<std::string>{"rotation"}},
        std::pair{Territoire::EtatsUnis, std::vector<std::string>{"rotation"}},
        std::pair{Territoire::RoyaumeUni, std::vector<std::string>{"rotation"}}}) {
    auto vide = calculer_besoins_membres(territoire, {}, {}, 3, kAujourdhui);
    ASSERT_TRUE(vide);
    EXPECT_EQ(cles(*vide), attendues);
    EXPECT_FALSE(vide->eau.jours_couverts);
    EXPECT_FALSE(vide->nourriture.autonomie_jours);
  }
  auto uk = calculer_besoins_membres(Territoire::RoyaumeUni, membres, {}, 3, kAujourdhui);
  EXPECT_EQ(cles(*uk), (std::vector<std::string>{"eau-personne", "nourriture-jours", "rotation"}));
  EXPECT_EQ(uk->nourriture.par_jour, 0);
  auto us = calculer_besoins_membres(Territoire::EtatsUnis, membres, {}, 3, kAujourdhui);
  EXPECT_EQ(us->hypotheses.front().unite, "gal/day (3.785 L)");
  EXPECT_EQ(us->hypotheses.back().reference, "Kavelo Preparedness Guides, guide 2");
}

TEST(CalculerBesoinsMembres, ReservesDEauEtDeNourriture) {
  const std::vector<Membre> deux{personne("adulte"), personne("adulte")};
  ArticleStock repas = article("nourriture", 4, "boîte", "2025-03-31");
  repas.kcal_par_unite = 500;
  ArticleStock bouteilles = article("eau", 2, "bouteille");
  bouteilles.litres_par_unite = 1.5;
  const std::vector<ArticleStock> articles{
      article("eau", 10, "L", "2025-03-31"),   // 2 days left: 8 L used, 2 L lost
      article("eau", 6, " l "),                // 6 L, undated
      bouteilles,                              // 3 L
      article("eau", 5, "bouteille"),          // no volume: nothing
      article("eau", 2, "L", "pas une date"),  // undated
      article("nourriture", 3, "sachet"),      // no kcal: counted apart
      article("nourriture", 0, "sachet"),      // nothing at all
      repas,
      article("medicaments", 50, "L"),
  };
  auto b = calculer_besoins_membres(Territoire::France, deux, articles, 3, kAujourdhui);
  ASSERT_TRUE(b);
  EXPECT_DOUBLE_EQ(b->eau.en_stock, 10 + 6 + 3 + 2);
  EXPECT_DOUBLE_EQ(b->eau.utile, 12);
  EXPECT_DOUBLE_EQ(b->eau.perdu, 2);
  EXPECT_DOUBLE_EQ(*b->eau.autonomie_jours, 2 + 6 / 4.0 + 3 / 4.0 + 2 / 4.0);
  EXPECT_DOUBLE_EQ(b->nourriture.en_stock, 2000);
  EXPECT_EQ(b->articles_sans_kcal, 1u);

  const Json j = ecrire_besoins_foyer(*b);
  EXPECT_EQ(
      j["membres"][0].dump(),
      R"({"prenom":"M","categorie":"adulte","age":null,"litres_par_jour":2.0,)"
      R"("kcal_par_jour":2341.0,"hypothese_eau":"eau-personne","hypothese_kcal":"kcal-18",)"
      R"("remarque":"Année de naissance non renseignée : besoin de 18 à 29 ans retenu, le plus élevé chez l'adulte."})");
  std::vector<std::string> ordre;
  for (auto& [k, v] : j.items()) ordre.push_back(k);
  EXPECT_EQ(ordre, (std::vector<std::string>{"jours", "aujourd_hui", "echeance", "membres", "eau",
                                             "nourriture", "articles_sans_kcal", "hypotheses"}));
  EXPECT_EQ(j["eau"]["autonomie_jours"], b->eau.autonomie_jours.value());
}

}  // namespace
}  // namespace kavelo::moteur
