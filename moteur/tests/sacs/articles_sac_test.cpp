#include "sacs/articles_sac.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "base/etat_foyer.hpp"
#include "foyer_essai.hpp"
#include "lecture_record.hpp"

namespace kavelo::moteur {
namespace {

using namespace test_foyer;

class ArticlesSac : public FoyerEssai {
 protected:
  std::int64_t membre = ajouter_membre("Aline");

  ArticleSac article(std::string nom) {
    ArticleSac a;
    a.membre_id = membre;
    a.nom = std::move(nom);
    a.quantite = 1;
    return a;
  }

  // One row as text, the columns joined by "|", NULL as "∅".
  std::string ligne(std::int64_t id, std::string_view colonnes) {
    std::string sql = "SELECT ";
    std::string sep;
    std::string reste(colonnes);
    std::size_t debut = 0;
    for (;;) {
      const auto fin = reste.find(',', debut);
      const std::string c =
          reste.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
      sql += sep + "coalesce(" + c + ", '∅')";
      sep = " || '|' || ";
      if (fin == std::string::npos) break;
      debut = fin + 1;
    }
    const auto l = liste(base, sql + " FROM sac_articles WHERE id = " + std::to_string(id));
    return l.empty() ? "(aucune ligne)" : l.front();
  }
};

TEST_F(ArticlesSac, InsertThenUpdateTheSameRowKeepingOwnerAndBag) {
  ArticleSac a = article("Sifflet");
  a.leger = true;
  const std::int64_t id = valeur(sauver_article_sac(base, a));
  a.id = id;
  a.nom = "Sifflet de secours";
  a.quantite = 2;
  a.membre_id = ajouter_membre("Bruno");
  a.leger = false;
  EXPECT_EQ(valeur(sauver_article_sac(base, a)), id);
  EXPECT_EQ(ligne(id, "nom,quantite,membre_id,leger"),
            "Sifflet de secours|2.0|" + std::to_string(membre) + "|1");
  EXPECT_EQ(compter(base, "SELECT count(*) FROM sac_articles"), 1);
}

TEST_F(ArticlesSac, NewArticleWeightFromWaterOrTheDefaultTable) {
  struct Cas {
    std::string nom;
    std::optional<double> litres, poids;
    std::string stocke;
  };
  const std::vector<Cas> cas = {
      {"Eau (1,5 à 2 litres en gourde)", 1.5, std::nullopt, "1500.0"},
      {"Eau (1,5 à 2 litres en gourde)", 1.5, 30, "1500.0"},  // below 50 and a fifth of 1500
      {"Eau (1,5 à 2 litres en gourde)", 1.5, 0, "0.0"},
      {"Eau (1,5 à 2 litres en gourde)", 1.5, -5, "-5.0"},
      {"Eau (1,5 à 2 litres en gourde)", 0.1, 40, "40.0"},              // not below a fifth of 100
      {"Eau (1,5 à 2 litres en gourde)", 0.0005, std::nullopt, "1.0"},  // halves away from zero
      {"Sifflet", std::nullopt, std::nullopt, "15.0"},
      {"Sifflet", 3.0, std::nullopt, "15.0"},  // not water: its litres are dropped
      {"sifflet", std::nullopt, std::nullopt, "∅"},
      {"Sifflet ", std::nullopt, std::nullopt, "15.0"},  // stored trimmed, so it is the table's name
      {"Sifflet", std::nullopt, 22, "22.0"},
  };
  for (const auto& c : cas) {
    ArticleSac a = article(c.nom);
    a.litres = c.litres;
    a.poids_g = c.poids;
    const std::int64_t id = valeur(sauver_article_sac(base, a));
    EXPECT_EQ(ligne(id, "poids_g"), c.stocke)
        << c.nom << " " << c.litres.value_or(-1) << " " << c.poids.value_or(-1);
  }
  // On update the weight is stored as given, even none.
  ArticleSac a = article("Sifflet");
  a.id = valeur(sauver_article_sac(base, a));
  EXPECT_EQ(ligne(*a.id, "poids_g"), "15.0");
  ASSERT_TRUE(sauver_article_sac(base, a));
  EXPECT_EQ(ligne(*a.id, "poids_g"), "∅");
}

TEST_F(ArticlesSac, KeepsOnlyWhatTheNatureAllows) {
  ArticleSac a = article("Sifflet");
  a.peremption = "2030-01-01";
  a.litres = 2;
  a.energie_le = "2024-01-01";
  a.piles = PilesAppareil{"AA", "alcaline", 2, 0, 5.0, 100.0};
  a.batterie_modele = "X";
  const std::int64_t sifflet = valeur(sauver_article_sac(base, a));
  EXPECT_EQ(
      ligne(sifflet,
            "peremption,litres,energie_le,pile_format,pile_chimie,piles_par_jeu,piles_rechange,"
            "heures_par_jeu,consommation_ma,batterie_modele"),
      "∅|∅|∅|∅|∅|∅|∅|∅|∅|∅");

  ArticleSac lampe = article("Lampe frontale");
  lampe.energie_le = "2024-01-01";
  lampe.piles = PilesAppareil{"AA", "alcaline", -2, 1, 0.0, std::nullopt};
  lampe.batterie_modele = "X";
  const std::int64_t l = valeur(sauver_article_sac(base, lampe));
  EXPECT_EQ(ligne(l,
                  "energie_le,pile_format,pile_chimie,piles_par_jeu,piles_rechange,heures_par_jeu,"
                  "consommation_ma,batterie_modele"),
            "2024-01-01|AA|alcaline|0|1|∅|∅|∅");

  ArticleSac batterie = article("Batterie externe chargée et câble");
  batterie.batterie_modele = "  Rugged 20000\xE2\x80\x83";
  batterie.piles =
      PilesAppareil{"LR6", "", 1, 0, std::nullopt, std::nullopt};  // not kept, not checked
  const std::int64_t b = valeur(sauver_article_sac(base, batterie));
  EXPECT_EQ(ligne(b, "batterie_modele,pile_format"), "Rugged 20000|∅");
  batterie.id = b;
  batterie.batterie_modele = "   ";
  ASSERT_TRUE(sauver_article_sac(base, batterie));
  EXPECT_EQ(ligne(b, "batterie_modele"), "∅");

  ArticleSac eau = article("Eau (1 litre en gourde)");
  eau.peremption = "2030-01-01";
  eau.litres = 1;
  EXPECT_EQ(ligne(valeur(sauver_article_sac(base, eau)), "peremption,litres"), "2030-01-01|1.0");
}

TEST_F(ArticlesSac, RefusesAnUnknownCellSizeQuantityOrIdBeforeWriting) {
  for (const std::string format : {"aa", "LR6", " AA"}) {
    ArticleSac lampe = article("Lampe frontale");
    lampe.piles = PilesAppareil{format, "alcaline", 4, 0, std::nullopt, std::nullopt};
    auto r = sauver_article_sac(base, lampe);
    ASSERT_FALSE(r);
    EXPECT_EQ(refus_de(r.error()).francais, "format de pile inconnu : " + format);
    EXPECT_EQ(refus_de(r.error()).anglais, "unknown battery size: " + format);
  }
  for (const double q : {-1.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
    ArticleSac a = article("Sifflet");
    a.quantite = q;
    auto r = sauver_article_sac(base, a);
    ASSERT_FALSE(r) << q;
    EXPECT_TRUE(refus_de(r.error()).francais.starts_with("Quantité invalide : ")) << q;
    EXPECT_TRUE(refus_de(r.error()).anglais.starts_with("Invalid quantity: ")) << q;
  }
  EXPECT_EQ(refus_de(sauver_article_sac(base,
                                        [&] {
                                          ArticleSac a = article("Sifflet");
                                          a.quantite = -0.5;
                                          return a;
                                        }())
                         .error())
                .francais,
            "Quantité invalide : -0.5");
  ArticleSac zero = article("Sifflet");
  zero.quantite = 0;
  EXPECT_TRUE(sauver_article_sac(base, zero));

  ArticleSac fantome = article("Sifflet");
  fantome.id = 4242;
  auto r = sauver_article_sac(base, fantome);
  ASSERT_FALSE(r);
  EXPECT_EQ(refus_de(r.error()).francais, "article de sac introuvable : 4242");
  EXPECT_EQ(refus_de(r.error()).anglais, "go-bag item not found: 4242");

  ArticleSac orphelin = article("Sifflet");
  orphelin.membre_id = 999;
  EXPECT_FALSE(sauver_article_sac(base, orphelin));  // the foreign key
  EXPECT_EQ(compter(base, "SELECT count(*) FROM sac_articles"), 1);
  EXPECT_TRUE(supprimer_article_sac(base, 31337));
}

TEST_F(ArticlesSac, AddedDayFollowsTheMomentTheArticleIsPutIn) {
  const std::string aujourdhui = liste(base, "SELECT date('now')").front();
  ArticleSac a = article("Sifflet");
  a.present = true;
  a.id = valeur(sauver_article_sac(base, a));
  EXPECT_EQ(ligne(*a.id, "ajoute_le"), aujourdhui);
  sql("UPDATE sac_articles SET ajoute_le = '2020-01-01'");
  a.present = false;
  ASSERT_TRUE(sauver_article_sac(base, a));
  EXPECT_EQ(ligne(*a.id, "ajoute_le"), "2020-01-01");
  a.present = true;
  ASSERT_TRUE(sauver_article_sac(base, a));
  EXPECT_EQ(ligne(*a.id, "ajoute_le"), aujourdhui);

  ArticleSac absent = article("Boussole");
  EXPECT_EQ(ligne(valeur(sauver_article_sac(base, absent)), "ajoute_le"), "∅");
}

TEST(ArticlesSacTransaction, AFailedCellUpdateLeavesNoHalfArticle) {
  test::DossierTemporaire d;
  EtatFoyer foyer(ouvrir_foyer_essai(d / "foyer.sqlite"));
  ArticleSac lampe;
  lampe.membre_id = foyer.ecrire([](Base& b) { return enregistrer_adulte(b, "Aline"); }).value();
  lampe.nom = "Lampe frontale";
  lampe.piles = PilesAppareil{"AA", "alcaline", 3, 0, std::nullopt, std::nullopt};
  foyer.lire([](Base& b) {
    executer(b,
             "CREATE TRIGGER panne BEFORE UPDATE OF pile_format ON sac_articles "
             "BEGIN SELECT RAISE(ABORT, 'panne'); END");
  });
  auto r = foyer.ecrire([&](Base& b) { return sauver_article_sac(b, lampe); });
  ASSERT_FALSE(r);
  EXPECT_EQ(foyer.lire([](Base& b) { return compter(b, "SELECT count(*) FROM sac_articles"); }), 0);
}

TEST(ArticleSacJson, ReadsTheRecordAndItsCellSetStrictly) {
  auto tableau = lire_record<ArticleSac>(Json::parse(R"([null, 3, "Lampe", 2, null, null, true])"));
  ASSERT_TRUE(tableau) << tableau.error().texte();
  EXPECT_FALSE(tableau->confie);
  auto complet = lire_record<ArticleSac>(
      Json::parse(R"({"membre_id":3,"nom":"Lampe","quantite":1.5,"present":false,"leger":true,)"
                  R"("piles":["AA","lithium",4,2,null,null],"extra":1})"));
  ASSERT_TRUE(complet) << complet.error().texte();
  EXPECT_TRUE(complet->leger);
  EXPECT_EQ(complet->piles->chimie, "lithium");

  const std::vector<std::pair<std::string, std::string>> refus = {
      {R"({"nom":"x","quantite":1,"present":true})", "missing field `membre_id`"},
      {R"({"membre_id":3,"nom":"x","present":true})", "missing field `quantite`"},
      {R"({"membre_id":3,"nom":"x","quantite":1})", "missing field `present`"},
      {R"({"membre_id":3.0,"nom":"x","quantite":1,"present":true})",
       "invalid type: floating point `3.0`, expected i64"},
      {R"({"membre_id":3,"nom":"x","quantite":1,"present":true,"confie":null})",
       "invalid type: null, expected a boolean"},
      {R"([null,3,"x",1,null,null])",
       "invalid length 6, expected struct ArticleSac with 13 elements"},
      {R"({"membre_id":3,"nom":"x","quantite":1,"present":true,"piles":{"format":"AA","chimie":"","par_jeu":1}})",
       "missing field `rechange`"},
      {R"({"membre_id":3,"nom":"x","quantite":1,"present":true,"piles":["AA","",1,0,null]})",
       "invalid length 5, expected struct PilesAppareil with 6 elements"},
  };
  for (const auto& [json, texte] : refus) {
    auto r = lire_record<ArticleSac>(Json::parse(json));
    ASSERT_FALSE(r) << json;
    EXPECT_EQ(r.error().texte(), texte) << json;
  }
}

}  // namespace
}  // namespace kavelo::moteur
