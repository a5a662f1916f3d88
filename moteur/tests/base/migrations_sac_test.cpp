#include "base/migrations_sac.hpp"

#include <gtest/gtest.h>

#include "fichier_ancien_essai.hpp"
#include "sacs/catalogue_sac_donnees.hpp"

namespace kavelo::moteur {
namespace {

using namespace test_foyer;

class MigrationsSac : public FichierAncien {
 protected:
  // One line per article: name, quantity, weight, present.
  std::vector<std::string> articles(Base& base, std::int64_t membre) {
    return liste(base,
                 "SELECT nom || ' ' || quantite || ' ' || coalesce(poids_g, '∅') || ' ' || "
                 "present FROM sac_articles WHERE membre_id = " +
                     std::to_string(membre) + " ORDER BY nom");
  }
};

// The weights already given once: the new rows keep none.
TEST_F(MigrationsSac, SplitsAndRenamesOldArticles) {
  creer_avec_lignes(
      "INSERT INTO membres (id, prenom, categorie) VALUES (1, 'Léa', 'adulte'), "
      "(2, 'Tom', 'adulte');"
      "INSERT INTO sac_articles (membre_id, nom, quantite, present, poids_g) VALUES "
      "(1, 'Gourde et filtre à eau', 2, 1, 300),"
      "(1, 'Carte routière papier et boussole', 1, 1, 150),"
      "(1, 'Mousquetons', 4, 0, 60),"
      "(2, 'Carte routière papier et boussole', 3, 0, 150),"
      "(2, 'Boussole', 1, 1, 40),"
      "(2, 'Carabiners', 2, 1, 80);",
      true);
  Base base = rouvrir();
  EXPECT_EQ(articles(base, 1),
            (std::vector<std::string>{"Boussole 1.0 ∅ 1", "Carte routière papier 1.0 150.0 1",
                                      "Filtre à eau adapté à la gourde ou à la poche 1.0 ∅ 0",
                                      "Gourde rigide ou poche à eau (type Camelbak) 2.0 300.0 1",
                                      "Mousqueton 4.0 30.0 0"}));
  // Tom had a compass already: only the rename.
  EXPECT_EQ(articles(base, 2),
            (std::vector<std::string>{"Boussole 1.0 40.0 1", "Carabiner 2.0 80.0 1",
                                      "Carte routière papier 3.0 150.0 0"}));
}

TEST_F(MigrationsSac, WeightsFromTheCatalogueOnceAndNotForAPlannedWeightsHousehold) {
  constexpr std::string_view lignes = R"sql(
INSERT INTO membres (id, prenom, categorie) VALUES (1, 'Léa', 'adulte');
INSERT INTO sac_articles (membre_id, nom, poids_g, litres) VALUES
  (1, 'Gourde rigide ou poche à eau (type Camelbak)', NULL, NULL),
  (1, 'Bidon perso', NULL, 1.25), (1, 'Objet inconnu', NULL, NULL);
)sql";
  {
    SCOPED_TRACE("sans réglage");
    creer_avec_lignes(lignes);
    Base base = rouvrir();
    EXPECT_EQ(compter(base,
                      "SELECT poids_g FROM sac_articles WHERE nom = "
                      "'Gourde rigide ou poche à eau (type Camelbak)'"),
              180);
    // 1.25 L: 1250 g, half away from zero.
    EXPECT_EQ(compter(base, "SELECT poids_g FROM sac_articles WHERE nom = 'Bidon perso'"), 1250);
    EXPECT_EQ(compter(base,
                      "SELECT count(*) FROM sac_articles WHERE nom = 'Objet inconnu' "
                      "AND poids_g IS NULL"),
              1);
    EXPECT_EQ(compter(base,
                      "SELECT count(*) FROM migrations_locales WHERE cle IN "
                      "('poids-previsionnel', 'poids-eau-minuscule')"),
              2);
    // Done once: an article emptied afterwards stays empty.
    executer(base, "UPDATE sac_articles SET poids_g = NULL");
  }
  {
    Base base = rouvrir();
    EXPECT_EQ(compter(base, "SELECT count(*) FROM sac_articles WHERE poids_g IS NULL"), 3);
  }
  std::filesystem::remove(chemin);
  {
    SCOPED_TRACE("poids prévisionnels");
    std::string avec_reglage(lignes);
    avec_reglage += "INSERT INTO reglages VALUES ('poids-previsionnel', '1');";
    creer_avec_lignes(avec_reglage);
    Base base = rouvrir();
    EXPECT_EQ(compter(base, "SELECT count(*) FROM reglages WHERE cle = 'poids-previsionnel'"), 0);
    EXPECT_EQ(compter(base,
                      "SELECT count(*) FROM migrations_locales WHERE cle = "
                      "'poids-previsionnel'"),
              1);
    EXPECT_EQ(compter(base, "SELECT count(*) FROM sac_articles WHERE poids_g IS NULL"), 3);
  }
}

TEST_F(MigrationsSac, WeightsTypedInTheWrongUnitAreCorrectedOnce) {
  creer_avec_lignes(
      "INSERT INTO membres (id, prenom, categorie) VALUES (1, 'Léa', 'adulte');"
      "INSERT INTO sac_articles (membre_id, nom, poids_g, litres) VALUES "
      "(1, 'Gourde', 0.18, NULL),"
      "(1, 'Petite gourde', 0.18, NULL),"
      "(1, 'Gourde rigide ou poche à eau (type Camelbak)', 0.18, NULL),"
      "(1, 'Water purification tablets', 3, NULL),"  // under 100 g in the catalogue
      "(1, 'Bouteille', 20, 1.5),"
      "(1, 'Petite bouteille', 20, 0.2),"
      "(1, 'Bidon', 320, 1.5);");
  Base base = rouvrir();
  const auto poids = [&](std::string_view nom) {
    auto r = base.preparer("SELECT poids_g FROM sac_articles WHERE nom = ?1");
    r->lier(1, nom);
    EXPECT_TRUE(*r->pas());
    return r->reel(0);
  };
  EXPECT_DOUBLE_EQ(poids("Gourde rigide ou poche à eau (type Camelbak)"), 180);
  EXPECT_DOUBLE_EQ(poids("Water purification tablets"), 3);
  EXPECT_DOUBLE_EQ(poids("Bouteille"), 1500);
  EXPECT_DOUBLE_EQ(poids("Petite bouteille"), 20);
  EXPECT_DOUBLE_EQ(poids("Bidon"), 320);
  EXPECT_DOUBLE_EQ(poids("Gourde"), 180);
  EXPECT_DOUBLE_EQ(poids("Petite gourde"), 0.18);  // no catalogue name
}

TEST(PoidsArticlesSac, TheTableHoldsItsTellingRows) {
  ASSERT_EQ(donnees_sac::poids_articles.size(), 334u);
  EXPECT_EQ(std::count_if(donnees_sac::poids_articles.begin(), donnees_sac::poids_articles.end(),
                          [](const auto& p) { return p.poids_g >= 100; }),
            196);
  const std::pair<std::string_view, double> attendus[] = {
      {"Eau en bouteille adaptée aux nourrissons", 1000},
      {"Eau et gamelle", 1200},
      {"Gourde rigide ou poche à eau (type Camelbak)", 180},
      {"Water purification tablets", 30},
      {"Carte d'urgence : contacts et point de rendez-vous", 5},
      {"Water and bowl for several days", 3000},
  };
  for (const auto& [nom, poids] : attendus) {
    const auto trouve =
        std::find_if(donnees_sac::poids_articles.begin(), donnees_sac::poids_articles.end(),
                     [&](const auto& p) { return p.nom == nom; });
    ASSERT_NE(trouve, donnees_sac::poids_articles.end()) << nom;
    EXPECT_EQ(trouve->poids_g, poids) << nom;
  }
}

}  // namespace
}  // namespace kavelo::moteur
