#include "objets/noms_candidats.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kavelo::moteur::objets {
namespace {

TEST(NomsCandidats, CleDeNom) {
  EXPECT_EQ(cle_de_nom("Pâtes   COMPLÈTES"), "pâtes complètes");
  EXPECT_EQ(cle_de_nom("  \t "), "");
  EXPECT_EQ(cle_de_nom(" Riz  BASMATI "), "riz basmati");
}

TEST(NomsCandidats, LongueursEtDoublons) {
  ClesVues vues;
  std::vector<ObjetCree> c;
  const std::string quatre_vingts(80, 'a');
  for (const std::string& nom : {std::string("é"), std::string("Ré"), quatre_vingts,
                                 quatre_vingts + "b", std::string("  x  ")})
    ajouter_nom_candidat(vues, c, nom, OrigineNom::Objet, "", std::nullopt);
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0].nom, "Ré");
  EXPECT_EQ(c[1].nom, quatre_vingts);

  c.clear();
  ajouter_nom_candidat(vues, c, "Riz  basmati", OrigineNom::ArticleStock, "nourriture",
                       std::nullopt);
  ajouter_nom_candidat(vues, c, "riz basmati", OrigineNom::ArticleStock, "nourriture",
                       std::nullopt);
  ajouter_nom_candidat(vues, c, "RIZ BASMATI", OrigineNom::Objet, "", "nourriture");
  ASSERT_EQ(c.size(), 2u);  // one per origin, in the spelling met first
  EXPECT_EQ(c[0].nom, "Riz basmati");
  EXPECT_EQ(c[0].categorie, "nourriture");
  EXPECT_EQ(c[1].nom, "RIZ BASMATI");
  EXPECT_EQ(c[1].genre_proche, "nourriture");
}

TEST(NomsCandidats, ArticleDeStockReconnu) {
  EXPECT_EQ(reconnaitre_article_stock("eau", "Bidon de la source du pré"),
            (ArticleReconnu{"eau", ""}));
  EXPECT_FALSE(reconnaitre_article_stock("nourriture", "Bidon de la source du pré"));
  EXPECT_EQ(reconnaitre_article_stock("divers", "eau"), reconnaitre_article("eau"));
}

}  // namespace
}  // namespace kavelo::moteur::objets
