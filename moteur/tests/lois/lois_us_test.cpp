#include "lois/lois_us.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lois/textes_integres.hpp"

namespace kavelo::moteur {
namespace {

std::string racine_us(std::string_view code, std::string_view nom) {
  return "juridiction = \"" + std::string(code) + "\"\nnom = \"" + std::string(nom) + "\"\n";
}

std::string fiche_us(std::string_view theme, std::string_view version = "2026-01-01",
                  std::string_view verifie = "2026-06-01") {
  return "[[fiches]]\ntheme = \"" + std::string(theme) +
         "\"\nstatut = \"permis\"\nresume = \"one two three four five six seven eight\"\n"
         "[[fiches.articles]]\nreference = \"Test Act 2000, s 1\"\nnumero = \"1\"\n"
         "url = \"https://code.example.gov/1\"\nversion = \"" + std::string(version) +
         "\"\nverifie_le = \"" + std::string(verifie) + "\"\ntexte = '''\nThe provision's own words.\n'''\n";
}

std::string erreur_us(std::string_view stem, const std::string& texte) {
  LoisUs lois;
  auto r = verifier_texte_loi_us(lois, stem, texte);
  return r ? "(chargé)" : r.error().texte();
}

TEST(LoisUs, ChecksOfOneText) {
  struct Cas {
    std::string stem;
    std::string texte;
    std::string attendu;
  };
  const std::vector<Cas> cas = {
      {"CA", racine_us("CA", "California") + fiche_us("chasse_permis"), "(chargé)"},
      {"CA", racine_us("ca", "California"),
       "fiches de loi CA.toml refusées : juridiction inconnue « ca » ; la juridiction ca doit être "
       "dans ca.toml"},
      {"CA", racine_us(" CA", "California"),
       "fiches de loi CA.toml refusées : juridiction inconnue «  CA » ; la juridiction  CA doit "
       "être dans  CA.toml"},
      {"CA", racine_us("NV", "Nevada"),
       "fiches de loi CA.toml refusées : la juridiction NV doit être dans NV.toml"},
      {"federal", racine_us("US", "USA"),
       "fiches de loi federal.toml refusées : nom « USA » au lieu de « United States »"},
      {"CA", racine_us("CA", "California") + "[agences.chasse]\nnom = \"F&W\"\nurl = \"https://w.ca.gov\"\n",
       "(chargé)"},
      {"federal", racine_us("US", "United States") + "[agences.chasse]\nnom = \"F&W\"\nurl = \"https://w.gov\"\n",
       "fiches de loi federal.toml refusées : agence : thème ou domaine inconnu « chasse »"},
      {"CA", racine_us("CA", "California") + fiche_us("chasse_permis", "2026-11-24", "2026-11-23"),
       "fiches de loi CA.toml refusées : chasse_permis, Test Act 2000, s 1 : version postérieure à "
       "la vérification"},
      {"CA", racine_us("CA", "California") + fiche_us("chasse_permis", "2026-02-30"),
       "fiches de loi CA.toml refusées : chasse_permis, Test Act 2000, s 1 : date invalide "
       "(AAAA-MM-JJ attendu)"},
      {"CA", racine_us("CA", "Californie") + fiche_us("radio_amateur") + fiche_us("peche_permis") +
                 fiche_us("peche_permis"),
       "fiches de loi CA.toml refusées : nom « Californie » au lieu de « California » ; thème "
       "inconnu « radio_amateur » ; peche_permis : thème en double"},
  };
  for (const Cas& c : cas) EXPECT_EQ(erreur_us(c.stem, c.texte), c.attendu) << c.texte;
}

TEST(LoisUs, ARefusedTextIsLeftOutAndTheOthersLoad) {
  std::vector<std::string> textes;
  std::vector<TexteLoi> table;
  for (const TexteLoi& t : textes_loi_us()) {
    textes.emplace_back(t.nom == "TX" ? racine_us("tx", "Tex") + fiche_us("x") : std::string(t.texte));
  }
  for (std::size_t i = 0; i < textes.size(); ++i) table.push_back({textes_loi_us()[i].nom, textes[i]});
  testing::internal::CaptureStderr();
  const LoisUs lois = construire_lois_us(table);
  const std::string erreurs = testing::internal::GetCapturedStderr();
  EXPECT_EQ(lois.size(), 51u);
  EXPECT_FALSE(lois.contains("TX"));
  EXPECT_EQ(std::count(erreurs.begin(), erreurs.end(), '\n'), 1);
  EXPECT_TRUE(erreurs.starts_with("fiches de loi TX.toml refusées : juridiction inconnue « tx » ; "
                                  "la juridiction tx doit être dans tx.toml ; thème inconnu « x »"))
      << erreurs;
}

TEST(LoisUs, LookupsByCodeThemeAndDomain) {
  LoisUs lois;
  ASSERT_TRUE(verifier_texte_loi_us(lois, "federal", racine_us("US", "United States")));
  ASSERT_TRUE(verifier_texte_loi_us(
      lois, "CA",
      racine_us("CA", "California") + "[agences.feu]\nnom = \"CAL FIRE\"\nurl = \"https://f.ca.gov\"\n"));
  for (std::string_view code : {"federal", " US ", "FEDERAL", "Federal"}) {
    ASSERT_NE(chercher_par_cle_texte(lois, code), nullptr) << code;
    EXPECT_EQ(chercher_par_cle_texte(lois, code)->juridiction, "US");
  }
  EXPECT_EQ(chercher_par_cle_texte(lois, "ca")->juridiction, "CA");
  EXPECT_EQ(chercher_par_cle_texte(lois, ""), nullptr);
  EXPECT_EQ(chercher_par_cle_texte(lois, "NV"), nullptr);
  EXPECT_TRUE(est_theme_federal("blm_feu"));
  EXPECT_FALSE(est_theme_federal("BLM_FEU"));
  EXPECT_FALSE(est_theme_federal("feu_brulage"));
  EXPECT_EQ(themes_federaux_us().size(), 13u);
  EXPECT_EQ(themes_etats_us().size(), 17u);
  EXPECT_EQ(agence_domaine_us(lois, "ca", DomaineAgence::Feu)->nom, "CAL FIRE");
  EXPECT_FALSE(agence_domaine_us(lois, "CA", DomaineAgence::Eau));
  EXPECT_FALSE(agence_domaine_us(lois, "NV", DomaineAgence::Feu));
}

TEST(LoisUsIntegrees, EveryBuiltInTextLoadsWithoutAnErrorLine) {
  ASSERT_EQ(textes_loi_us().size(), 52u);
  EXPECT_EQ(textes_loi_us()[0].nom, "federal");
  testing::internal::CaptureStderr();
  const LoisUs lois = construire_lois_us(textes_loi_us());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(lois.size(), 52u);
  for (const TexteLoi& t : textes_loi_us()) {
    EXPECT_EQ(t.texte.find("http://"), std::string_view::npos) << t.nom;
  }
  EXPECT_EQ(&charger_lois_us(), &charger_lois_us());
}

}  // namespace
}  // namespace kavelo::moteur
