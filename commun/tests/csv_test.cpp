#include "csv.hpp"

#include <gtest/gtest.h>

#include "dossier_temporaire.hpp"
#include "nombres.hpp"

namespace kavelo {
namespace {

TEST(Nombres, DecimalsAreRoundedThenTrimmed) {
  struct Cas {
    double valeur;
    int decimales;
    std::string texte;
  };
  for (const Cas& c : std::vector<Cas>{{12, 3, "12"},
                                       {0.5, 3, "0.5"},
                                       {2.25, 3, "2.25"},
                                       {0.12345, 3, "0.123"},
                                       {0.9996, 3, "1"},
                                       {-0.0001, 3, "0"},
                                       {-2.5, 3, "-2.5"},
                                       {1e16, 3, "10000000000000000"},
                                       {7.25, 0, "7"}}) {
    EXPECT_EQ(formater_decimales(c.valeur, c.decimales), c.texte) << c.valeur;
  }
  EXPECT_EQ(texte_reel(-0.5), "-0.5");
  EXPECT_EQ(texte_reel(0), "0");
  EXPECT_EQ(texte_reel(1e16), "10000000000000000");
}

TEST(Csv, FieldsAreQuotedOnlyWhenTheyMustBe) {
  struct Cas {
    std::string separateur;
    std::vector<std::string> champs;
    std::string ligne;
  };
  for (const Cas& c : std::vector<Cas>{
           {";", {"a", "b;c", ""}, "a;\"b;c\";\n"},
           {",", {"a", "b;c", "d,e"}, "a,b;c,\"d,e\"\n"},
           {";", {"il dit \"oui\""}, "\"il dit \"\"oui\"\"\"\n"},
           {",", {"deux\nlignes", "retour\r"}, "\"deux\nlignes\",\"retour\r\"\n"},
           {";", {}, "\"\"\n"},
           {";", {""}, "\"\"\n"},
           {";", {"", ""}, ";\n"},
           // What a spreadsheet would run as a formula stays text; numbers stay numbers.
           {";", {"=1+2", "+33 1 23 45 67 89", "-3 piles", "@SOMME(A1:A9)"},
            "'=1+2;'+33 1 23 45 67 89;'-3 piles;'@SOMME(A1:A9)\n"},
           {";", {"\tcache", "\rretour"}, "'\tcache;\"'\rretour\"\n"},
           {";", {"-3", "12.5", "-0,75", "3", "-", "1.2.3", "-,"}, "-3;12.5;-0,75;3;'-;1.2.3;'-,\n"},
           {",", {"-2,5", "=A1"}, "\"-2,5\",'=A1\n"},
           {";", {"a=b", "x-1"}, "a=b;x-1\n"},
       }) {
    auto ecrivain = EcrivainCsv::creer(c.separateur);
    ASSERT_TRUE(ecrivain);
    ASSERT_TRUE(ecrire_enregistrement_csv(*ecrivain, c.champs));
    EXPECT_EQ(ecrivain->texte(), c.ligne);
  }
  // A file the program reads back keeps its fields as they are.
  auto donnees = EcrivainCsv::creer(",", EcrivainCsv::Lecteur::programme);
  ASSERT_TRUE(donnees);
  ASSERT_TRUE(ecrire_enregistrement_csv(*donnees, std::vector<std::string>{"=1+2", "-3 piles", "\tx", "a,b"}));
  EXPECT_EQ(donnees->texte(), "=1+2,-3 piles,\tx,\"a,b\"\n");
  for (const char* refuse : {"", "\t", ";;", "|"}) {
    auto ecrivain = EcrivainCsv::creer(refuse);
    ASSERT_FALSE(ecrivain) << refuse;
    EXPECT_EQ(ecrivain.error().texte(), "séparateur de CSV inconnu");
  }
}

TEST(Csv, AnExportLandsInExportsAndReplacesTheDaysFile) {
  test::DossierTemporaire racine;
  auto ecrivain = EcrivainCsv::creer(";");
  ASSERT_TRUE(ecrivain);
  const std::vector<std::string> ligne = {"un", "deux"};
  ASSERT_TRUE(ecrire_enregistrement_csv(*ecrivain, ligne));
  auto chemin = ecrire_export_csv(racine.chemin(), "essai.csv", *ecrivain);
  ASSERT_TRUE(chemin) << chemin.error().texte();
  EXPECT_EQ(*chemin, racine / "exports" / "essai.csv");
  EXPECT_EQ(test::lire(*chemin), "\xEF\xBB\xBFun;deux\n");

  ASSERT_TRUE(ecrire_enregistrement_csv(*ecrivain, ligne));
  ASSERT_TRUE(ecrire_export_csv(racine.chemin(), "essai.csv", *ecrivain));
  EXPECT_EQ(test::lire(*chemin), "\xEF\xBB\xBFun;deux\nun;deux\n");
  std::vector<std::string> fichiers;
  for (const auto& f : std::filesystem::directory_iterator(racine / "exports")) {
    fichiers.push_back(f.path().filename().string());
  }
  EXPECT_EQ(fichiers, std::vector<std::string>{"essai.csv"});

  // A data root where a file stands in the way of the folder.
  test::ecrire(racine / "bloque", "x");
  EXPECT_FALSE(ecrire_export_csv(racine / "bloque", "essai.csv", *ecrivain));
}

}  // namespace
}  // namespace kavelo
