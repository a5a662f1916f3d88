#include "stocks/articles_stock.hpp"

#include <gtest/gtest.h>

#include "lecture_record.hpp"
#include "stocks/consommations_stock.hpp"
#include "stocks/stocks_essai.hpp"

namespace kavelo::moteur {
namespace {

using namespace test_foyer;

std::vector<std::string> noms(const std::vector<ArticleStock>& articles) {
  std::vector<std::string> n;
  for (const auto& a : articles) n.push_back(a.nom);
  return n;
}

TEST_F(StocksFoyer, ListingGoesByCategoryThenDatedByDateThenUndated) {
  EXPECT_TRUE(articles().empty());
  article("hygiene", "Savon");
  article("hygiene", "Zinc", 1, "tube", dans(40));
  article("hygiene", "Dentifrice", 1, "tube", dans(400));
  article("Hygiene", "Brosse");  // another category: upper case sorts first
  article("nourriture", "Pâtes");
  // Unknown to the catalogue but water: dated by the water's keeping time.
  article("eau", "Réserve du garage", 6, "bidon");
  article("eau", "Citerne", 1, "L", dans(-3));
  EXPECT_EQ(noms(articles()), (std::vector<std::string>{"Brosse", "Citerne", "Réserve du garage",
                                                        "Zinc", "Dentifrice", "Savon", "Pâtes"}));
}

TEST_F(StocksFoyer, ListingSomeCategoriesKeepsTheirArticlesInTheSameOrder) {
  article("hygiene", "Savon");
  article("munitions", "Cartouches", 50, "boîte");
  article("armes", "Carabine");
  article("eau", "Citerne", 1, "L", dans(-3));
  article("armes", "Arc");
  const auto filtres = lister_articles_stock(base, {"armes", "munitions"});
  ASSERT_TRUE(filtres) << filtres.error().texte();
  EXPECT_EQ(noms(*filtres), (std::vector<std::string>{"Arc", "Carabine", "Cartouches"}));
  const auto aucun = lister_articles_stock(base, {"nourriture"});
  ASSERT_TRUE(aucun);
  EXPECT_TRUE(aucun->empty());
}

TEST_F(StocksFoyer, AnUndatedArticleGetsTheEstimateOfWhatItsNameNames) {
  struct Cas {
    std::string categorie, nom;
    std::optional<std::string> peremption, ajoute_le, estimee;
  };
  const std::vector<Cas> cas = {
      // An unknown name counts as the water entry in `eau` only.
      {"eau", "Réserve du garage", {}, "2024-01-31", "2026-01-31"},
      {"hygiene", "Réserve du garage", {}, "2024-01-31", {}},
      // A known name gives its own entry's keeping time in any category.
      {"nourriture", "Boîte de thon (1/5, 160 g)", {}, "2024-01-31", "2027-01-31"},
      {"hygiene", "boîte de THON (1/5 160 g)", {}, "2024-01-31", "2027-01-31"},
      // A declared date, or no restocking date, gives no estimate.
      {"eau", "Réserve du garage", "2025-06-01", "2024-01-31", {}},
      {"eau", "Réserve du garage", {}, {}, {}},
      {"eau", "Réserve du garage", {}, "pas une date", {}},
  };
  for (const Cas& c : cas) {
    const std::int64_t id = article(c.categorie, c.nom, 2, "L", c.peremption);
    auto maj = base.preparer("UPDATE stock_articles SET ajoute_le = ?1 WHERE id = ?2");
    ASSERT_TRUE(maj);
    ASSERT_TRUE(maj->lier(1, c.ajoute_le).lier(2, id).executer());
    EXPECT_EQ(lu(id).peremption_estimee, c.estimee) << c.categorie << " / " << c.nom;
    EXPECT_EQ(lu(id).peremption, c.peremption);
  }
}

TEST_F(StocksFoyer, LitresOfOneUnit) {
  struct Cas {
    std::string unite;
    std::optional<double> litres;
    double attendu;
  };
  for (const Cas& c : std::vector<Cas>{{"L", {}, 1},
                                       {"l", {}, 1},
                                       {" L ", {}, 1},
                                       {"bouteille", {}, 0},
                                       {"mL", {}, 0},
                                       {"bouteille", 1.5, 1.5},
                                       {"L", 0.5, 0.5}}) {
    ArticleStock a;
    a.unite = c.unite;
    a.litres_par_unite = c.litres;
    EXPECT_EQ(litres_d_une_unite(a), c.attendu) << "'" << c.unite << "'";
  }
}

TEST_F(StocksFoyer, ABadValueOrAnUnknownIdIsRefusedAndNothingIsWritten) {
  const std::int64_t id = article("eau", "Bouteilles", 6, "bouteille");
  struct Cas {
    ArticleStock article;
    Refus refus;
  };
  ArticleStock ok;
  ok.categorie = "eau";
  ok.nom = "Autre";
  ok.quantite = 1;
  ok.unite = "L";
  const auto avec = [&](auto changer) {
    ArticleStock a = ok;
    changer(a);
    return a;
  };
  const std::vector<Cas> cas = {
      {avec([](ArticleStock& a) { a.quantite = -1; }),
       {"Quantité invalide : -1", "Invalid quantity: -1"}},
      {avec([](ArticleStock& a) { a.litres_par_unite = -0.5; }),
       {"Litres par unité invalides : -0.5", "Invalid litres per unit: -0.5"}},
      {avec([](ArticleStock& a) { a.kcal_par_unite = -20; }),
       {"Calories par unité invalides : -20", "Invalid kcal per unit: -20"}},
      {avec([](ArticleStock& a) { a.peremption = "2031-13-40"; }),
       {"Date de péremption invalide : 2031-13-40", "Invalid expiry date: 2031-13-40"}},
      {avec([](ArticleStock& a) { a.peremption = "2031-2-05"; }),
       {"Date de péremption invalide : 2031-2-05", "Invalid expiry date: 2031-2-05"}},
      {avec([](ArticleStock& a) { a.peremption = "+031-02-05"; }),
       {"Date de péremption invalide : +031-02-05", "Invalid expiry date: +031-02-05"}},
      {avec([](ArticleStock& a) { a.peremption = "2031-02-05 "; }),
       {"Date de péremption invalide : 2031-02-05 ", "Invalid expiry date: 2031-02-05 "}},
      {avec([&](ArticleStock& a) { a.id = id + 100; }),
       {"article de stock introuvable : " + std::to_string(id + 100),
        "stock item not found: " + std::to_string(id + 100)}},
  };
  for (const Cas& c : cas) {
    auto r = enregistrer_article_stock(base, c.article);
    ASSERT_FALSE(r) << c.refus.francais;
    EXPECT_EQ(refus_de(r.error()).francais, c.refus.francais);
    EXPECT_EQ(refus_de(r.error()).anglais, c.refus.anglais);
  }
  EXPECT_EQ(compter(base, "SELECT count(*) FROM stock_articles"), 1);
  EXPECT_EQ(lu(id).quantite, 6);

  // A day past the month's end is still a date, as everywhere in the household.
  EXPECT_TRUE(
      enregistrer_article_stock(base, avec([](ArticleStock& a) { a.peremption = "2031-02-30"; })));
}

TEST_F(StocksFoyer, TheRestockingDateMovesOnlyWhenAUsedUpArticleIsFilledAgain) {
  struct Cas {
    double avant, apres;
    bool deplacee;
  };
  const std::int64_t id = article("eau", "Bidons", 2, "bidon");
  EXPECT_EQ(compter(base, "SELECT count(*) FROM stock_articles WHERE ajoute_le = date('now')"), 1);
  for (const Cas& c :
       std::vector<Cas>{{0, 5, true}, {-1, 1, true}, {5, 3, false}, {5, 0, false}, {0, 0, false}}) {
    auto maj = base.preparer(
        "UPDATE stock_articles SET quantite = ?1, ajoute_le = '2020-01-01' WHERE id = ?2");
    ASSERT_TRUE(maj);
    ASSERT_TRUE(maj->lier(1, c.avant).lier(2, id).executer());
    ArticleStock a = lu(id);
    a.quantite = c.apres;
    EXPECT_EQ(valeur(enregistrer_article_stock(base, a)), id);
    EXPECT_EQ(liste(base, "SELECT ajoute_le FROM stock_articles")[0],
              c.deplacee ? aujourdhui() : "2020-01-01")
        << c.avant << " -> " << c.apres;
  }
}

TEST_F(StocksFoyer, ThePageFormIsReadByKeyOrInOrder) {
  const Json renvoye = Json::parse(
      R"({"id":4,"categorie":"eau","nom":"Eau","quantite":6,"unite":"L","emplacement":"",)"
      R"("peremption":null,"litres_par_unite":null,"kcal_par_unite":null,)"
      R"("peremption_estimee":"2030-01-01","autre":true})");
  auto a = lire_record<ArticleStock>(renvoye);
  ASSERT_TRUE(a) << a.error().texte();
  EXPECT_EQ(a->id, 4);
  EXPECT_EQ(a->quantite, 6.0);
  EXPECT_FALSE(a->peremption_estimee);
  EXPECT_EQ(Json(*a).dump(),
            R"({"id":4,"categorie":"eau","nom":"Eau","quantite":6.0,"unite":"L","emplacement":"",)"
            R"("peremption":null,"litres_par_unite":null,"kcal_par_unite":null,)"
            R"("peremption_estimee":null})");

  struct Cas {
    std::string json, erreur;
  };
  for (const Cas& c : std::vector<Cas>{
           {R"([null,"eau","Eau",1.5,"L",""])", ""},
           {R"({"categorie":"eau","nom":"Eau","quantite":1,"unite":"L"})",
            "missing field `emplacement`"},
           {R"({"id":2.5,"categorie":"eau","nom":"Eau","quantite":1,"unite":"L","emplacement":""})",
            "invalid type: floating point `2.5`, expected i64"},
           {R"({"categorie":"eau","nom":"Eau","quantite":"1","unite":"L","emplacement":""})",
            "invalid type: string \"1\", expected f64"},
           {R"([null,"eau","Eau",1,"L","",null,null,null,null])",
            "invalid length 10, expected fewer elements in array"},
       }) {
    auto lu = lire_record<ArticleStock>(Json::parse(c.json));
    EXPECT_EQ(lu ? "" : lu.error().texte(), c.erreur) << c.json;
  }
}

TEST_F(StocksFoyer, DeletingAnArticleTakesItsLogAndWeaponDetailsWithIt) {
  const std::int64_t id = article("armes", "Carabine", 1);
  const std::int64_t autre = article("eau", "Eau", 3, "L");
  ASSERT_TRUE(consommer(base, id, 1));
  ASSERT_TRUE(consommer(base, autre, 1));
  sql("INSERT INTO stock_armes (article_id, classement) VALUES (" + std::to_string(id) + ", 'C')");
  EXPECT_TRUE(supprimer_article_stock(base, id));
  EXPECT_TRUE(supprimer_article_stock(base, id));  // already gone: no error
  EXPECT_EQ(compter(base, "SELECT count(*) FROM consommations"), 1);
  EXPECT_EQ(compter(base, "SELECT count(*) FROM stock_armes"), 0);
  EXPECT_EQ(noms(articles()), std::vector<std::string>{"Eau"});
}

}  // namespace
}  // namespace kavelo::moteur
