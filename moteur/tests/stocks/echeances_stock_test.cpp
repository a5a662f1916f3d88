#include "stocks/echeances_stock.hpp"

#include <gtest/gtest.h>

#include "calendrier/dates.hpp"
#include "stocks/stocks_essai.hpp"

namespace kavelo::moteur {
namespace {

using namespace test_foyer;

class Echeances : public StocksFoyer {
 protected:
  std::vector<EcheanceStock> dans_les(std::int64_t jours) {
    return valeur(lister_echeances_stock(base, jours, aujourdhui_en_jours()));
  }

  std::int64_t article_sac(std::int64_t membre, std::string nom, std::string colonnes,
                           std::string valeurs) {
    sql("INSERT INTO sac_articles (membre_id, nom, quantite, present, " + colonnes + ") VALUES (" +
        std::to_string(membre) + ", '" + nom + "', 1, 1, " + valeurs + ")");
    return base.dernier_id();
  }
};

std::vector<std::string> noms(const std::vector<EcheanceStock>& e) {
  std::vector<std::string> n;
  for (const auto& x : e) n.push_back(x.nom);
  return n;
}

TEST_F(Echeances, TheHorizonKeepsWhatFallsDueWithinItPastOnesIncluded) {
  EXPECT_TRUE(dans_les(60).empty());
  article("nourriture", "Riz", 2, "paquet", dans(45));
  article("nourriture", "Lentilles", 1, "paquet", dans(-12));
  article("nourriture", "Vide et périmé", 0, "paquet", dans(-40));
  article("hygiene", "Savon", 1, "pain");  // no date at all

  EXPECT_EQ(noms(dans_les(30)), std::vector<std::string>{"Lentilles"});
  const auto soixante = dans_les(60);
  EXPECT_EQ(noms(soixante), (std::vector<std::string>{"Lentilles", "Riz"}));
  EXPECT_EQ(soixante[1].jours_restants, 45);
  EXPECT_EQ(soixante[1].peremption, dans(45));
  EXPECT_EQ(soixante[0].jours_restants, -12);
  EXPECT_EQ(noms(dans_les(-10)), std::vector<std::string>{"Lentilles"});
  EXPECT_TRUE(dans_les(-13).empty());
  EXPECT_EQ(Json(soixante[1]).dump(),
            R"({"origine":"Stock","nom":"Riz","peremption":")" + dans(45) +
                R"(","jours_restants":45,"lieu":"stock","porteur":null,"article":"Riz",)"
                R"("energie":null,"sac_leger":false,"estimee":false})");
}

TEST_F(Echeances, AnUndatedArticleFallsDueAtItsEstimate) {
  const std::int64_t id = article("eau", "Réserve du garage", 6, "bidon");
  // Water keeps 24 months: restocked on the first of the month two years ago.
  sql("UPDATE stock_articles SET ajoute_le = date('now', 'start of month', '-24 months') WHERE id "
      "= " +
      std::to_string(id));
  const auto e = dans_les(30);
  ASSERT_EQ(e.size(), 1u);
  EXPECT_TRUE(e[0].estimee);
  EXPECT_EQ(e[0].peremption, liste(base, "SELECT date('now', 'start of month')")[0]);
  EXPECT_EQ(
      e[0].jours_restants,
      compter(base, "SELECT julianday(date('now', 'start of month')) - julianday(date('now'))"));
}

TEST_F(Echeances, BagsGiveTheirExpiriesAndTheirEnergyAfterTheStockOfTheSameDay) {
  const std::int64_t aline = ajouter_membre("Aline");
  article("nourriture", "Biscuits", 1, "paquet", dans(3));
  article_sac(aline, "Barres de céréales", "peremption, leger", "date('now', '+3 days'), 1");
  // Energy is renewed every 182 days: these fall due in 3 days.
  const std::string il_y_a = "date('now', '-179 days')";
  article_sac(aline, "Batterie externe chargée et câble", "energie_le, batterie_modele",
              il_y_a + ", 'X200'");
  article_sac(aline, "Lampe frontale", "energie_le", il_y_a);

  const auto e = dans_les(10);
  EXPECT_EQ(noms(e), (std::vector<std::string>{
                         "Biscuits", "Barres de céréales",
                         "Batterie externe chargée et câble (X200) : batterie à recharger",
                         "Lampe frontale : piles à changer"}));
  for (const auto& x : e) EXPECT_EQ(x.jours_restants, 3) << x.nom;
  EXPECT_EQ(e[1].origine, "Sac léger d'Aline");
  EXPECT_TRUE(e[1].sac_leger);
  EXPECT_EQ(e[1].lieu, "sac");
  EXPECT_EQ(e[1].porteur, "Aline");
  EXPECT_EQ(e[2].origine, "Sac d'Aline");
  EXPECT_EQ(e[2].article, "Batterie externe chargée et câble (X200)");
  EXPECT_EQ(e[2].energie, "batterie");
  EXPECT_FALSE(e[2].estimee);
  EXPECT_EQ(e[3].article, "Lampe frontale");
  EXPECT_EQ(e[3].energie, "piles");
}

}  // namespace
}  // namespace kavelo::moteur
