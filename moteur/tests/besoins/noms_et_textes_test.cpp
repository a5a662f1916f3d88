#include "besoins/noms_et_textes.hpp"

#include <gtest/gtest.h>

#include "texte_normalise.hpp"

namespace kavelo::moteur {
namespace {

TEST(FormeComparable, MinusculesAccentsEtSingulier) {
  EXPECT_EQ(normaliser_texte("  L'ŒUF à la crème, n°5 ñ  "), "l oeuf a la creme n 5 n");
  EXPECT_EQ(forme_comparable("Comprimés d'Aspirine"), " comprime d aspirine ");
  EXPECT_EQ(forme_comparable(""), "  ");
  EXPECT_EQ(forme_comparable("  ÉTAGÈRES "), " etagere ");
  EXPECT_EQ(forme_comparable("piles eaux bois gaz bus os riz"), " pile eau boi gaz bus os riz ");
}

TEST(NomDansTexte, MotsSignificatifsSeulement) {
  const struct {
    const char* nom;
    const char* texte;
    bool attendu;
  } cas[] = {
      {"Paracétamol 1000 mg comprimés", "paracétamol matin et soir", true},
      {"Boîte de comprimés 500", "boîte de comprimés", false},
      {"Ventoline", "", false},
      {"Insuline rapide", "insulines le soir", true},
      {"Zinc", "zinc le matin", true},
      {"Fer B9", "fer", false},
      {"Vitamine 1000mg", "1000mg par jour", true},
      {"Ouvre-boîte", "ouvre boîte", true},
  };
  for (const auto& c : cas) EXPECT_EQ(nom_dans_texte(c.nom, c.texte), c.attendu) << c.nom;
  EXPECT_EQ(mots_de_forme.size(), 35u);
}

TEST(LieuDansTexte, MotsEntiersEtConsecutifs) {
  EXPECT_TRUE(lieu_dans_texte("étagère du refuge", "Refuge"));
  EXPECT_TRUE(lieu_dans_texte("grenier, maison de Paul", "maison de Paul"));
  EXPECT_FALSE(lieu_dans_texte("maisonnette", "maison"));
  EXPECT_TRUE(lieu_dans_texte("cave", "Cave"));
  EXPECT_FALSE(lieu_dans_texte("Cave de la maison", "cave à vin"));
}

}  // namespace
}  // namespace kavelo::moteur
