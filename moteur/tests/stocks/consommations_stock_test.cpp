#include "stocks/consommations_stock.hpp"

#include <gtest/gtest.h>

#include "stocks/stocks_essai.hpp"

namespace kavelo::moteur {
namespace {

using namespace test_foyer;

TEST_F(StocksFoyer, UsingStockLogsWhatWasAskedAndStopsTheStockAtZero) {
  struct Cas {
    double stock, pris, reste;
  };
  for (const Cas& c : std::vector<Cas>{{2, 5, 0}, {2, -1, 3}, {2, 0, 2}, {2, 0.5, 1.5}}) {
    const std::int64_t id = article("eau", "Eau", c.stock, "L");
    ASSERT_TRUE(consommer(base, id, c.pris));
    EXPECT_EQ(lu(id).quantite, c.reste) << c.stock << " - " << c.pris;
    const auto lignes = liste(base,
                              "SELECT quantite || ' ' || (le = date('now')) FROM consommations "
                              "WHERE article_id = " +
                                  std::to_string(id));
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_EQ(std::stod(lignes[0]), c.pris);
    EXPECT_TRUE(lignes[0].ends_with(" 1")) << "logged today";
  }
}

TEST_F(StocksFoyer, PuttingBackRaisesTheStockWithoutCountingAsARestocking) {
  const std::int64_t id = article("eau", "Eau", 0, "L");
  sql("UPDATE stock_articles SET ajoute_le = '2020-05-01'");
  ASSERT_TRUE(remettre(base, id, 1.5));
  EXPECT_EQ(lu(id).quantite, 1.5);
  EXPECT_EQ(liste(base, "SELECT ajoute_le FROM stock_articles")[0], "2020-05-01");
  EXPECT_EQ(liste(base, "SELECT quantite FROM consommations")[0], "-1.5");

  for (const auto& [quantite, texte] :
       std::vector<std::pair<double, std::string>>{{0, "0"}, {-0.5, "-0.5"}, {-2, "-2"}}) {
    auto r = remettre(base, id, quantite);
    ASSERT_FALSE(r);
    EXPECT_EQ(refus_de(r.error()).francais, "quantité à remettre invalide : " + texte);
    EXPECT_EQ(refus_de(r.error()).anglais, "invalid quantity to put back: " + texte);
  }
  EXPECT_EQ(compter(base, "SELECT count(*) FROM consommations"), 1);
  EXPECT_EQ(lu(id).quantite, 1.5);
}

TEST_F(StocksFoyer, AnArticleThatIsGoneFailsOnTheLogsForeignKey) {
  const std::int64_t id = article("eau", "Eau", 3, "L");
  ASSERT_TRUE(supprimer_article_stock(base, id));
  for (auto r : {consommer(base, id, 1), remettre(base, id, 1)}) {
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().texte().find("FOREIGN KEY constraint failed"), std::string::npos)
        << r.error().texte();
  }
  EXPECT_EQ(compter(base, "SELECT count(*) FROM consommations"), 0);
}

}  // namespace
}  // namespace kavelo::moteur
