#include "besoins/articles_objets.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../inventaire_objets/objets_essai.hpp"
#include "besoins/ressources_foyer.hpp"
#include "inventaire_objets/mouvements.hpp"
#include "objets/libelles.hpp"
#include "stocks/articles_stock.hpp"

namespace kavelo::moteur {
namespace {

using objets::Objet;
using test_foyer::refus_de;
using test_foyer::valeur;

Objet objet(std::string genre, double quantite = 1) {
  Objet o;
  o.habitation_id = 1;
  o.genre = std::move(genre);
  o.quantite = quantite;
  return o;
}

Habitation maison() {
  Habitation h;
  h.id = 1;
  h.role = "principal";
  Piece nommee;
  nommee.uid = "p1";
  nommee.usage = "cuisine";
  nommee.nom = "Cellier du bas ";
  Piece sans_nom;
  sans_nom.uid = "p2";
  sans_nom.usage = "cuisine";
  sans_nom.nom = "  ";
  h.pieces = {nommee, sans_nom};
  return h;
}

struct CasObjet {
  const char* nom;
  Objet objet;
  double quantite;
  std::optional<double> litres;
  std::optional<double> kcal;
};

Objet avec(Objet o, auto&& modifier) {
  modifier(o);
  return o;
}

TEST(ArticlesDesObjets, QuantiteEtValeursParUnite) {
  const CasObjet cas[] = {
      {"entamé aux 40 %",
       avec(objet("eau", 3), [](Objet& o) { o.remplissage = 40; }),
       2.4,
       1.5,
       {}},
      {"moins d'une unité : remplissage ignoré",
       avec(objet("eau", 0.5), [](Objet& o) { o.remplissage = 40; }),
       0.5,
       1.5,
       {}},
      {"volume propre d'abord",
       avec(objet("eau"),
            [](Objet& o) {
              o.volume_l = 5;
              o.volume_prevu_l = 10;
            }),
       1,
       5,
       {}},
      {"volume prévu du genre",
       avec(objet("eau"), [](Objet& o) { o.volume_prevu_l = 10; }),
       1,
       10,
       {}},
      {"ni l'un ni l'autre", objet("eau"), 1, 1.5, {}},
      {"kcal propres",
       avec(objet("conserves", 4),
            [](Objet& o) {
              o.kcal = 300;
              o.kcal_prevues = 2000;
            }),
       4,
       {},
       300},
      {"kcal des réglages du genre",
       avec(objet("conserves"), [](Objet& o) { o.kcal_prevues = 2000; }),
       1,
       {},
       2000},
      {"sans kcal", objet("conserves"), 1, {}, {}},
      {"hygiène : ni litres ni kcal",
       avec(objet("savon", 2),
            [](Objet& o) {
              o.volume_l = 1;
              o.kcal = 5;
            }),
       2,
       {},
       {}},
  };
  for (const CasObjet& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::vector<ArticleStock> a =
        articles_des_objets(std::vector{c.objet}, maison(), Territoire::France);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_DOUBLE_EQ(a[0].quantite, c.quantite);
    EXPECT_EQ(a[0].litres_par_unite, c.litres);
    EXPECT_EQ(a[0].kcal_par_unite, c.kcal);
    EXPECT_FALSE(a[0].id);
    EXPECT_EQ(a[0].unite, "");
  }
}

TEST(ArticlesDesObjets, NomLieuEtDates) {
  std::vector<Objet> liste = {
      avec(objet("eau"),
           [](Objet& o) {
             o.nom = "  Bouteilles du cellier ";
             o.piece_uid = "p1";
             o.peremption = "2027-01-01";
             o.peremption_estimee = "2026-01-01";
           }),
      objet("extincteur"),  // no stock category: left out
      avec(objet("eau"),
           [](Objet& o) {
             o.nom = " \t";
             o.format = "1-5-l";
             o.piece_uid = "p2";
             o.peremption_estimee = "2026-01-01";
           }),
      avec(objet("conserves"), [](Objet& o) { o.piece_uid = "supprimee"; }),
  };
  const std::vector<ArticleStock> a = articles_des_objets(liste, maison(), Territoire::France);
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[0].categorie, "eau");
  EXPECT_EQ(a[0].nom, "Bouteilles du cellier");
  EXPECT_EQ(a[0].emplacement, "Cellier du bas ");
  EXPECT_EQ(a[0].peremption, "2027-01-01");
  EXPECT_EQ(a[0].peremption_estimee, "2026-01-01");

  EXPECT_EQ(a[1].nom, objets::libelle_catalogue(Territoire::France, "eau") + " (1 5 l)");
  EXPECT_NE(a[1].nom, "eau (1 5 l)");
  EXPECT_EQ(a[1].emplacement, "Cuisine");
  EXPECT_EQ(a[1].peremption, "2026-01-01");

  EXPECT_EQ(a[2].categorie, "nourriture");
  EXPECT_EQ(a[2].emplacement, "");
  EXPECT_FALSE(a[2].peremption);

  EXPECT_EQ(articles_des_objets(liste, maison(), Territoire::EtatsUnis)[1].emplacement, "Kitchen");
}

TEST(EcrireInventaireObjets, CaseOuNull) {
  Json sans = Json::object();
  ecrire_inventaire_objets(sans, std::nullopt);
  EXPECT_EQ(sans.dump(), R"({"inventaire":null})");
  Json avec_case = Json::object();
  ecrire_inventaire_objets(avec_case, GroupeReserve{3, "eau", "bouteille"});
  EXPECT_EQ(avec_case.dump(),
            R"({"inventaire":{"habitation_id":3,"genre":"eau","format":"bouteille"}})");
}

// The resources read from a real household: stock, main place, other places.
class RessourcesDuFoyer : public objets::test::FoyerObjets {
 protected:
  std::int64_t principal = lieu({"cuisine"});
  std::int64_t secondaire = lieu_secondaire();

  std::int64_t lieu_secondaire() {
    sql("INSERT INTO habitations (nom, role) VALUES ('Chalet', 'secondaire')");
    return base.dernier_id();
  }

  std::int64_t bouteilles(std::int64_t lieu, double quantite) {
    Objet o = objet(lieu, "eau", lieu == principal ? "cuisine" : "");
    o.format = "bouteille";
    o.quantite = quantite;
    return enregistrer(o);
  }
};

TEST_F(RessourcesDuFoyer, SeulsLesObjetsDuLogementPrincipalSAjoutent) {
  ArticleStock stock;
  stock.categorie = "eau";
  stock.nom = "Bidon";
  stock.quantite = 10;
  stock.unite = "L";
  valeur(enregistrer_article_stock(base, stock));
  bouteilles(principal, 6);
  const std::int64_t retire = bouteilles(principal, 4);
  valeur(objets::marquer_objet_retire(base, retire, "consomme"));
  bouteilles(secondaire, 12);

  const std::vector<ArticleStock> a = valeur(evaluer_besoins_foyer(base));
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0].nom, "Bidon");
  // Undated stock water takes its estimated date.
  EXPECT_TRUE(a[0].peremption);
  EXPECT_EQ(a[0].peremption, a[0].peremption_estimee);
  EXPECT_EQ(a[1].categorie, "eau");
  EXPECT_EQ(a[1].quantite, 6);
  EXPECT_EQ(a[1].litres_par_unite, 1.5);
  EXPECT_EQ(a[1].emplacement, "cuisine");

  const std::vector<ArticleStock> chalet = valeur(articles_du_lieu(base, secondaire));
  ASSERT_EQ(chalet.size(), 1u);
  EXPECT_EQ(chalet[0].quantite, 12);
  EXPECT_EQ(chalet[0].emplacement, "");
}

TEST_F(RessourcesDuFoyer, LieuInconnuRefuseMemeSiDesObjetsLeNomment) {
  sql("PRAGMA foreign_keys = OFF");
  sql("INSERT INTO objets (habitation_id, genre, quantite) VALUES (999, 'eau', 3)");
  const auto r = articles_du_lieu(base, 999);
  ASSERT_FALSE(r);
  EXPECT_EQ(refus_de(r.error()).francais, "Lieu introuvable.");
  EXPECT_EQ(refus_de(r.error()).anglais, "Place not found.");
}

}  // namespace
}  // namespace kavelo::moteur
