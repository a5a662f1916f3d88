// The stock commands, called as the dispatcher calls them, on a real
// encrypted household database.

#include "stocks/commandes_stocks.hpp"

#include <gtest/gtest.h>

#include "appel.hpp"
#include "commandes_foyer_essai.hpp"
#include "noyau/aiguillage.hpp"
#include "noyau/etats.hpp"

namespace kavelo::app {
namespace {

using moteur::Base;
using test::CommandesFoyer;

class CommandesStocks : public CommandesFoyer {
 protected:
  std::string enregistrer(const Json& article) {
    return texte(appeler(enregistrer_article_stock, "enregistrer_article_stock",
                         Json{{"article", article}}));
  }
  Json eau(double quantite) {
    return {{"categorie", "eau"},
            {"nom", "Eau du garage"},
            {"quantite", quantite},
            {"unite", "L"},
            {"emplacement", "Garage"}};
  }
  Json liste() { return Json::parse(texte(appeler(stocks, "stocks"))); }
  std::int64_t lignes(std::string_view table) {
    return foyer.lire([&](Base& b) {
      return b.entier("SELECT count(*) FROM " + std::string(table)).value().value_or(-1);
    });
  }
};

TEST_F(CommandesStocks, ArticlesAreSavedListedAndRefusedInTheInterfaceLanguage) {
  EXPECT_EQ(texte(appeler(stocks, "stocks")), "[]");
  const std::string id = enregistrer(eau(6));
  EXPECT_EQ(id, "1");
  EXPECT_EQ(liste()[0]["quantite"], 6.0);
  EXPECT_EQ(liste()[0]["peremption_estimee"].is_string(), true);

  Json negatif = eau(-1);
  EXPECT_EQ(enregistrer(negatif), "REJET: Quantité invalide : -1");
  choisir_langue("en");
  EXPECT_EQ(enregistrer(negatif), "REJET: Invalid quantity: -1");
  Json date = eau(1);
  date["peremption"] = "2031-13-40";
  EXPECT_EQ(enregistrer(date), "REJET: Invalid expiry date: 2031-13-40");
  Json fantome = eau(1);
  fantome["id"] = 77;
  EXPECT_EQ(enregistrer(fantome), "REJET: stock item not found: 77");
  EXPECT_EQ(lignes("stock_articles"), 1);

  EXPECT_EQ(texte(appeler(enregistrer_article_stock, "enregistrer_article_stock",
                          Json{{"article", {{"categorie", "eau"}}}})),
            "REJET: invalid args `article` for command `enregistrer_article_stock`: missing "
            "field `nom`");
  // The article as listed, sent back, saves as it is.
  Json rendu = liste()[0];
  rendu["quantite"] = 4;
  EXPECT_EQ(enregistrer(rendu), "1");
  EXPECT_EQ(texte(appeler(supprimer_article_stock, "supprimer_article_stock", Json{{"id", 1}})),
            "null");
  EXPECT_EQ(texte(appeler(supprimer_article_stock, "supprimer_article_stock", Json{{"id", 1.0}})),
            "REJET: invalid args `id` for command `supprimer_article_stock`: invalid type: "
            "floating point `1.0`, expected i64");
}

TEST_F(CommandesStocks, UsingAndPuttingBack) {
  enregistrer(eau(2));
  const auto mouvement = [&](void (*commande)(RequetePage, moteur::EtatFoyer&), const char* nom,
                             Json quantite, std::int64_t id = 1) {
    return texte(appeler(commande, nom, Json{{"id", id}, {"quantite", quantite}}));
  };
  EXPECT_EQ(mouvement(consommer, "consommer", 5), "null");
  EXPECT_EQ(liste()[0]["quantite"], 0.0);
  EXPECT_EQ(mouvement(remettre, "remettre", 1.5), "null");
  EXPECT_EQ(liste()[0]["quantite"], 1.5);
  EXPECT_EQ(mouvement(remettre, "remettre", -0.5), "REJET: quantité à remettre invalide : -0.5");
  choisir_langue("en");
  EXPECT_EQ(mouvement(remettre, "remettre", -0.5), "REJET: invalid quantity to put back: -0.5");
  EXPECT_EQ(mouvement(remettre, "remettre", "1"),
            "REJET: invalid args `quantite` for command `remettre`: invalid type: string \"1\", "
            "expected f64");
  EXPECT_EQ(lignes("consommations"), 2);
  EXPECT_EQ(mouvement(consommer, "consommer", 1, 9), "REJET: FOREIGN KEY constraint failed");
  EXPECT_EQ(lignes("consommations"), 2);
  EXPECT_EQ(texte(appeler(supprimer_article_stock, "supprimer_article_stock", Json{{"id", 1}})),
            "null");
  EXPECT_EQ(lignes("consommations"), 0);
}

TEST_F(CommandesStocks, TheExpiryReportReadsItsHorizon) {
  Json riz = eau(2);
  riz["categorie"] = "nourriture";
  riz["nom"] = "Riz";
  riz["peremption"] =
      foyer.lire([](Base& b) { return b.texte("SELECT date('now', '+45 days')").value().value(); });
  enregistrer(riz);
  EXPECT_EQ(texte(appeler(peremptions, "peremptions", Json{{"jours", 30}})), "[]");
  const Json soixante =
      Json::parse(texte(appeler(peremptions, "peremptions", Json{{"jours", 60}})));
  ASSERT_EQ(soixante.size(), 1u);
  EXPECT_EQ(soixante[0]["jours_restants"], 45);
  EXPECT_EQ(texte(appeler(peremptions, "peremptions", Json::object())),
            "REJET: invalid args `jours` for command `peremptions`: command peremptions missing "
            "required key jours");
}

// The export goes through the dispatcher, which finds the household and the
// data paths among the shared states.
class ExportStocks : public CommandesStocks {
 protected:
  ExportStocks() {
    registre_.enregistrer(std::shared_ptr<moteur::EtatFoyer>(&foyer, [](auto*) {}));
    registre_.enregistrer_valeur(Chemins{dossier / "racine", dossier / "racine" / "donnees"});
    installer_registre_etats(&registre_);
  }
  ~ExportStocks() override { installer_registre_etats(nullptr); }

  test::Appel exporter() {
    test::Appel a;
    EXPECT_TRUE(aiguiller_commande(a.requete("exporter_inventaire_csv")));
    return a;
  }

  plateforme::RegistreEtats registre_;
};

TEST_F(ExportStocks, TheInventoryLandsInExportsUnderTheDataRoot) {
  for (const char* langue : {"fr", "en"}) {
    choisir_langue(langue);
    EXPECT_EQ(exporter().rejet(), "Aucun article en stock à exporter.");
  }
  EXPECT_FALSE(std::filesystem::exists(dossier / "racine" / "exports"));
  enregistrer(eau(12));
  // The day is read on either side of the export: it may pass midnight.
  const auto chemin_du_jour = [&] {
    const std::string date =
        foyer.lire([](Base& b) { return b.texte("SELECT date('now')").value().value(); });
    return (dossier / "racine" / "exports" / ("inventaire-stocks-" + date + ".csv")).string();
  };
  const std::string avant = chemin_du_jour();
  const test::Appel a = exporter();
  ASSERT_TRUE(a.succes()) << a.texte();
  const std::string apres = chemin_du_jour();
  const std::string chemin = Json::parse(a.texte()).get<std::string>();
  EXPECT_TRUE(chemin == avant || chemin == apres) << chemin;
  EXPECT_TRUE(std::filesystem::exists(chemin));
}

}  // namespace
}  // namespace kavelo::app

namespace kavelo::app {
namespace {

TEST_F(CommandesStocks, WhileTheVaultIsLockedStockAndCellarWritesAreRefused) {
  ASSERT_TRUE(foyer.revenir_en_memoire());
  EXPECT_EQ(enregistrer(eau(1)), "REJET: Données verrouillées : déverrouillez d'abord.");
  EXPECT_EQ(texte(appeler(consommer, "consommer", Json{{"id", 1}, {"quantite", 1}})),
            "REJET: Données verrouillées : déverrouillez d'abord.");
  EXPECT_EQ(texte(appeler(stocks, "stocks")), "[]");
}

}  // namespace
}  // namespace kavelo::app
