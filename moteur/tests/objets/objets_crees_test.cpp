// The names the household made up, read from a real household database: what
// is kept, what is left out, in which order and spelling.

#include "objets/objets_crees.hpp"

#include <gtest/gtest.h>

#include "base/foyer.hpp"
#include "base/reglages.hpp"
#include "calendrier/territoire.hpp"
#include "objets/catalogue_objets.hpp"
#include "objets/genres_objets.hpp"
#include "sacs/catalogue_sac.hpp"

namespace kavelo::moteur::objets {
namespace {

class ObjetsCreesEssai : public ::testing::Test {
 protected:
  ObjetsCreesEssai() {
    brancher_catalogue_objets();
    auto b = ouvrir_base_en_memoire();
    EXPECT_TRUE(b) << b.error().texte();
    base.emplace(std::move(*b));
    sql("PRAGMA foreign_keys = OFF");
  }
  ~ObjetsCreesEssai() override { brancher_catalogue_genres(nullptr); }

  void sql(const std::string& texte) { ASSERT_TRUE(base->executer(texte)) << texte; }
  void objet(const std::string& genre, const std::string& nom) {
    auto r = base->preparer("INSERT INTO objets (habitation_id, genre, nom) VALUES (1, ?1, ?2)");
    ASSERT_TRUE(r);
    r->lier(1, genre).lier(2, nom);
    ASSERT_TRUE(r->executer());
  }
  void article_sac(const std::string& nom) {
    auto r = base->preparer("INSERT INTO sac_articles (membre_id, nom) VALUES (1, ?1)");
    ASSERT_TRUE(r);
    r->lier(1, nom);
    ASSERT_TRUE(r->executer());
  }
  void article_stock(const std::string& categorie, const std::string& nom) {
    auto r = base->preparer("INSERT INTO stock_articles (categorie, nom, quantite, unite) VALUES (?1, ?2, 1, 'u')");
    ASSERT_TRUE(r);
    r->lier(1, categorie).lier(2, nom);
    ASSERT_TRUE(r->executer());
  }
  std::vector<std::string> noms(OrigineNom origine) {
    auto r = collecter_objets_crees(*base);
    EXPECT_TRUE(r) << r.error().texte();
    std::vector<std::string> n;
    if (r)
      for (const ObjetCree& o : r->objets)
        if (o.origine == origine) n.push_back(o.nom);
    return n;
  }

  std::optional<Base> base;
};

TEST_F(ObjetsCreesEssai, AnEmptyHouseholdGivesNothingAndItsTerritory) {
  auto r = collecter_objets_crees(*base);
  ASSERT_TRUE(r) << r.error().texte();
  EXPECT_TRUE(r->objets.empty());
  EXPECT_EQ(r->territoire, "fr");
  ASSERT_TRUE(ecrire_reglage(*base, kCleTerritoire, "uk"));
  EXPECT_EQ(collecter_objets_crees(*base)->territoire, "uk");
}

TEST_F(ObjetsCreesEssai, FreeObjectsAreKeptButTheCataloguesOwnNamesAndOtherGenres) {
  objet("libre", " Cache-prises ");
  objet("libre", "Panneaux pour obturer les fenêtres");
  objet("libre", "Coin de recharge des batteries");
  objet("extincteur", "Mon extincteur adoré");
  objet("libre", "x");
  objet("libre", std::string(80, 'a'));
  objet("libre", std::string(81, 'b'));
  objet("libre", "Boîte  à   OUTILS");
  objet("libre", "boîte à outils ");
  EXPECT_EQ(noms(OrigineNom::Objet),
            (std::vector<std::string>{"Boîte à OUTILS", "Coin de recharge des batteries", std::string(80, 'a')}));
}

TEST_F(ObjetsCreesEssai, BagArticlesOfNoRecommendedListAndUnknownStockArticlesAreKeptNeverAWeapon) {
  ASSERT_TRUE(est_article_sac_recommande("Lampe frontale"));
  EXPECT_FALSE(est_article_sac_recommande("lampe frontale"));  // exact bytes only
  article_sac("Lampe frontale");
  article_sac("Xylophone de Jules");
  article_sac("xylophone  de jules");
  article_stock("armes", "Carabine de grand-père");
  article_stock("munitions", "Cartouches calibre 12");
  article_stock("Armes", "Fléchettes de salon");
  article_stock("eau", "Bidon de la source du pré");
  article_stock("nourriture", "Riz");
  article_stock("divers", "Graines de tournesol");  // the catalogue knows a genre for it
  article_stock("divers", "Maquette de voilier");
  article_stock("divers", "Xylophone de Jules");
  auto r = collecter_objets_crees(*base);
  ASSERT_TRUE(r) << r.error().texte();
  std::vector<std::pair<std::string, std::string>> vus;
  for (const ObjetCree& o : r->objets) vus.emplace_back(std::string(mot_origine(o.origine)), o.nom);
  EXPECT_EQ(vus, (std::vector<std::pair<std::string, std::string>>{
                     {"sac", "Xylophone de Jules"},
                     {"stock", "Fléchettes de salon"},
                     {"stock", "Maquette de voilier"},
                     {"stock", "Xylophone de Jules"},
                 }));
  for (const ObjetCree& o : r->objets) {
    if (o.origine == OrigineNom::ArticleStock) {
      EXPECT_EQ(o.genre_proche, std::nullopt);
      EXPECT_FALSE(o.categorie.empty());
    } else {
      EXPECT_EQ(o.categorie, "");
    }
  }
  EXPECT_EQ(json_compact(Json(r->objets[1])),
            R"({"nom":"Fléchettes de salon","origine":"stock","categorie":"Armes","genre_proche":null})");
}

TEST_F(ObjetsCreesEssai, TheOrderIsInventoryBagStockAndTheNearestGenreIsTheCataloguesGuess) {
  article_stock("divers", "Maquette de voilier");
  article_sac("Sifflet de Léna");
  objet("libre", "Trousse de secours du camping-car");
  auto r = collecter_objets_crees(*base);
  ASSERT_TRUE(r);
  ASSERT_EQ(r->objets.size(), 3u);
  EXPECT_EQ(r->objets[0].origine, OrigineNom::Objet);
  EXPECT_EQ(r->objets[1].origine, OrigineNom::ArticleSac);
  EXPECT_EQ(r->objets[2].origine, OrigineNom::ArticleStock);
  EXPECT_EQ(r->objets[0].genre_proche, "trousse-secours");
  EXPECT_EQ(r->objets[1].genre_proche, "sifflet");
}

TEST_F(ObjetsCreesEssai, AValueThatIsNotTextFailsTheWholeCallWithTheDatabasesText) {
  // The household schema refuses a NULL category; a database made otherwise
  // (an older file, a hand edit) must not pass silently.
  auto b = ouvrir_base_en_memoire();
  ASSERT_TRUE(b);
  Base autre = std::move(*b);
  ASSERT_TRUE(autre.executer("DROP TABLE stock_articles; CREATE TABLE stock_articles (categorie TEXT, nom TEXT)"));
  ASSERT_TRUE(autre.executer("INSERT INTO stock_articles VALUES (NULL, 'Riz rond')"));
  auto r = collecter_objets_crees(autre);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().texte(), "valeur de type inattendu dans la colonne categorie");
}

}  // namespace
}  // namespace kavelo::moteur::objets
