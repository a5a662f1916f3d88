#include "lois/textes_loi.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kavelo::moteur {
namespace {

constexpr std::string_view kTete = "juridiction = \"EAW\"\nnom = \"England and Wales\"\n";

std::string erreur_de(std::string_view texte) {
  auto r = lire_juridiction(texte);
  return r ? std::string("(lu)") : r.error().texte();
}

TEST(TextesLoi, ATextWithTheTwoRootKeysReadsEmpty) {
  auto j = lire_juridiction("# Kavelo\n# …\n# …\n" + std::string(kTete));
  ASSERT_TRUE(j) << j.error().texte();
  EXPECT_EQ(j->juridiction, "EAW");
  EXPECT_EQ(j->nom, "England and Wales");
  EXPECT_TRUE(j->sources_officielles.empty());
  EXPECT_TRUE(j->agences.empty());
  EXPECT_TRUE(j->absents.empty());
  EXPECT_TRUE(j->fiches.empty());
}

TEST(TextesLoi, EachFaultFailsTheWholeTextNamingTheKey) {
  struct Cas {
    std::string texte;
    std::vector<std::string> morceaux;  // each must be in the message
  };
  const std::string t(kTete);
  const std::string fiche = "[[fiches]]\ntheme = \"couteaux_port\"\nstatut = \"permis\"\nresume = \"r\"\n";
  const std::string article =
      "[[fiches.articles]]\nreference = \"A, s 1\"\nnumero = \"1\"\nurl = \"https://x.y\"\n"
      "version = \"2020-01-01\"\nverifie_le = \"2020-01-02\"\ntexte = '''t'''\n";
  const std::vector<Cas> cas = {
      {"", {"missing field `juridiction`", "line 1, column 1"}},
      {"juridiction = \"EAW\"\n", {"missing field `nom`"}},
      {t + "telephone = \"0800\"\n",
       {"unknown field `telephone`",
        "`juridiction`, `nom`, `sources_officielles`, `agences`, `absents`, `fiches`",
        "line 3, column 1", "telephone = \"0800\""}},
      {t + "[agences.couteaux]\nnom = \"Police\"\nurl = \"https://a.b\"\ntelephone = \"101\"\n",
       {"unknown field `telephone`", "`nom`, `url`", "struct Agence"}},
      {t + "[[sources_officielles]]\nhote = \"a.b\"\nmotif = \"m\"\nurl = \"https://a.b\"\n",
       {"unknown field `url`", "struct SourceOfficielle"}},
      {t + "[[absents]]\ntheme = \"eau_pluie\"\nmotif = \"m\"\npage = 1\n",
       {"unknown field `page`", "struct Absent"}},
      {t + "juridiction = \"ENG\"\n", {"line 3"}},
      {t + fiche + "adresse = [\"https://a.b\"]\n",
       {"unknown field `adresse`",
        "`theme`, `statut`, `resume`, `a_reverifier`, `motif_reverification`, `adresses`, "
        "`articles`"}},
      {t + fiche + "adresses = \"https://a.b\"\n", {"invalid type", "`adresses`"}},
      {t + "[[fiches]]\ntheme = \"couteaux_port\"\nstatut = \"Interdit\"\nresume = \"r\"\n",
       {"unknown variant `Interdit`", "`autorise`, `permis`, `interdit`, `variable`"}},
      {t + "[[fiches]]\ntheme = \"couteaux_port\"\nstatut = \"interdit \"\nresume = \"r\"\n",
       {"unknown variant `interdit `"}},
      {t + "[[fiches]]\ntheme = \"couteaux_port\"\nstatut = { interdit = true }\nresume = \"r\"\n",
       {"invalid type", "`statut`"}},
      {t + fiche + "a_reverifier = \"true\"\n", {"invalid type: string \"true\"", "a boolean"}},
      {t + fiche + "a_reverifier = 1\n", {"invalid type: integer `1`", "a boolean"}},
      {t + fiche + "[[fiches.articles]]\nreference = \"A, s 1\"\nnumero = 139\n",
       {"invalid type: integer `139`", "`numero`"}},
      {t + fiche + "[[fiches.articles]]\nreference = \"A, s 1\"\nnumero = \"1\"\nurl = \"https://x.y\"\n"
                   "version = \"2020-01-01\"\nverifie_le = 2020-01-02\ntexte = 't'\n",
       {"invalid type: local date", "`verifie_le`"}},
      {t + fiche + "[[fiches.articles]]\nreference = \"A, s 1\"\nversion = \"2020-01-01\"\n"
                   "verifie_le = \"2020-01-02\"\ntexte = 't'\n",
       {"missing field `numero` for struct Article"}},
      {t + "fiches = [[\"couteaux_port\", \"permis\", \"r\"]]\n", {"invalid type", "struct Fiche"}},
      {t + fiche + "articles = [[\"A, s 1\", \"1\"]]\n", {"invalid type", "struct Article"}},
      {t + fiche + "theme = \"x\"\n", {"line"}},
  };
  for (const Cas& c : cas) {
    const std::string e = erreur_de(c.texte);
    for (const std::string& m : c.morceaux) {
      EXPECT_NE(e.find(m), std::string::npos) << "« " << m << " » absent de : " << e << "\n" << c.texte;
    }
  }
  // The article's text as its own check; the well-formed one reads.
  EXPECT_EQ(erreur_de(t + fiche + article), "(lu)");
}

TEST(TextesLoi, DefaultsAndOrderAreKept) {
  const std::string texte = std::string(kTete) +
                            "[[absents]]\ntheme = \"eau_pluie\"\nmotif = \"aucune loi\"\n"
                            "[[fiches]]\ntheme = \"b\"\nstatut = \"variable\"\nresume = \"\"\n"
                            "[[fiches]]\ntheme = \"a\"\nstatut = \"autorise\"\nresume = \"r\"\n"
                            "[[fiches.articles]]\nreference = \"Z, s 2\"\nnumero = \"2\"\n"
                            "url = \"u\"\nversion = \"v\"\nverifie_le = \"w\"\ntexte = \"\"\n"
                            "[[fiches.articles]]\nreference = \"Z, s 1\"\nnumero = \"1\"\n"
                            "url = \"u\"\nversion = \"v\"\nverifie_le = \"w\"\ntexte = \"t\"\n";
  auto j = lire_juridiction(texte);
  ASSERT_TRUE(j) << j.error().texte();
  ASSERT_EQ(j->absents.size(), 1u);
  EXPECT_FALSE(j->absents[0].a_reverifier);
  EXPECT_TRUE(j->absents[0].adresses.empty());
  ASSERT_EQ(j->fiches.size(), 2u);
  EXPECT_EQ(j->fiches[0].theme, "b");
  EXPECT_EQ(j->fiches[0].statut, StatutFiche::Variable);
  EXPECT_FALSE(j->fiches[0].a_reverifier);
  EXPECT_FALSE(j->fiches[0].motif_reverification);
  EXPECT_TRUE(j->fiches[0].articles.empty());
  ASSERT_EQ(j->fiches[1].articles.size(), 2u);
  EXPECT_EQ(j->fiches[1].articles[0].reference, "Z, s 2");
  EXPECT_EQ(j->fiches[1].articles[1].reference, "Z, s 1");
}

TEST(TextesLoi, WebAddressesAndDates) {
  EXPECT_FALSE(est_adresse_web("https://"));
  EXPECT_TRUE(est_adresse_web("https://www.gov.uk"));
  EXPECT_FALSE(est_adresse_web("https://intranet"));
  EXPECT_FALSE(est_adresse_web("ftp://a.b"));
  EXPECT_FALSE(est_adresse_web("HTTPS://a.b"));
  EXPECT_TRUE(est_adresse_web("http://a.b"));

  EXPECT_EQ(lire_date_iso("2024-02-29"), (DateIso{2024, 2, 29}));
  for (std::string_view mauvaise : {"2026-02-29", "1900-02-29", "1899-12-31", "2026-1-05",
                                    "2026-01-5", "2026-13-01", "2026-04-31", "2026/01/01",
                                    "2026-01-01 ", ""}) {
    EXPECT_FALSE(lire_date_iso(mauvaise)) << mauvaise;
  }
  EXPECT_TRUE(lire_date_iso("2000-02-29"));
  EXPECT_TRUE(lire_date_iso("1900-01-01"));
}

TEST(TextesLoi, ASheetIsDueTwelveFullMonthsAfterItsOldestCheck) {
  Article a;
  a.verifie_le = "2025-11-24";
  Article b;
  b.verifie_le = "2026-06-01";
  const std::vector<Article> articles = {b, a};
  EXPECT_FALSE(fiche_a_revoir(articles, "2026-11-23"));
  EXPECT_TRUE(fiche_a_revoir(articles, "2026-11-24"));
  EXPECT_TRUE(fiche_a_revoir({}, "2026-11-23"));
  EXPECT_TRUE(fiche_a_revoir(articles, "hier"));
  Article c;
  c.verifie_le = "2025-02-30";
  EXPECT_TRUE(fiche_a_revoir(std::vector{c}, "2025-03-01"));
}

TEST(TextesLoi, TheAgencyOfTheThemeElseOfItsDomain) {
  const std::map<std::string, Agence> agences = {
      {"radio", {"R", "https://r.uk"}}, {"radio_amateur", {"RA", "https://ra.uk"}},
      {"campement_x", {"C", "https://c.uk"}}};
  EXPECT_EQ(trouver_agence_theme(agences, "radio_868")->nom, "R");
  EXPECT_EQ(trouver_agence_theme(agences, "radio_amateur")->nom, "RA");
  EXPECT_EQ(trouver_agence_theme(agences, "campement"), nullptr);
  EXPECT_EQ(trouver_agence_theme(agences, "radio"), &agences.at("radio"));
}

}  // namespace
}  // namespace kavelo::moteur
