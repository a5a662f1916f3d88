#include "medicaments/equivalents_france.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bdpm_essai.hpp"
#include "dossier_temporaire.hpp"
#include "texte_normalise.hpp"

namespace kavelo::moteur {
namespace {

const CatalogueBdpm& fixture() {
  static const CatalogueBdpm c = [] {
    auto lu = importer_bdpm(test_bdpm::dossier_fixture());
    EXPECT_TRUE(lu);
    CatalogueBdpm c = lu ? std::move(*lu) : CatalogueBdpm{};
    c.mise_a_jour = "05/03/2026";
    return c;
  }();
  return c;
}

std::vector<EquivalentFrance> tous(std::string_view texte, const CatalogueBdpm& c = fixture()) {
  std::vector<EquivalentFrance> sortie;
  auto suite = equivalents_france(normaliser_texte(texte), c).value();
  while (auto e = suite.suivant()) sortie.push_back(std::move(*e));
  return sortie;
}

std::vector<std::string> cites(std::string_view texte) {
  std::vector<std::string> c;
  for (const auto& e : tous(texte)) c.push_back(e.cite + ">" + e.nom_france);
  return c;
}

TEST(TableSubstancesFrance, SoixanteEtUneEntrees) {
  const auto t = table_substances_france().value();
  ASSERT_EQ(t.size(), 61u);
  EXPECT_EQ(t[0].nom_france, "paracétamol");
  EXPECT_EQ(t[0].alias.size(), 8u);
  EXPECT_EQ(t[24].alias, (std::vector<std::string>{"penicillin", "penicilline", "penicillin g",
                                                   "penicillin v"}));
  EXPECT_EQ(t[60].nom_france, "méthylergométrine");
  EXPECT_EQ(t[60].termes_bdpm, (std::vector<std::string>{"ergometrine", "methylergometrine"}));
  for (const SubstanceFrance& e : t)
    for (const std::string& a : e.alias) EXPECT_EQ(normaliser_texte(a), a);
}

TEST(EquivalentsFrance, AliasTrouves) {
  EXPECT_EQ(cites("je prends du doliprane"), (std::vector<std::string>{"doliprane>paracétamol"}));
  EXPECT_TRUE(cites("dolipranes").empty());
  EXPECT_EQ(cites("de l'aspirine"),
            (std::vector<std::string>{"aspirine>acide acétylsalicylique (aspirine)"}));
  EXPECT_EQ(cites("aspirine ou aspirin"),
            (std::vector<std::string>{"aspirin>acide acétylsalicylique (aspirine)"}));
  EXPECT_EQ(cites("du co-trimoxazole"),
            (std::vector<std::string>{
                "co trimoxazole>sulfaméthoxazole + triméthoprime (cotrimoxazole)"}));
  EXPECT_EQ(cites("Ibuprofène puis paracétamol"),
            (std::vector<std::string>{"paracetamol>paracétamol", "ibuprofene>ibuprofène"}));
}

TEST(EquivalentsFrance, ParacetamolSurLaFixture) {
  const auto e = tous("paracétamol");
  ASSERT_EQ(e.size(), 1u);
  // DRILL RHUME is no longer marketed and never counts.
  EXPECT_EQ(e[0].commercialisees, 5u);
  EXPECT_EQ(e[0].sans_ordonnance, 3u);
  EXPECT_EQ(e[0].exemples,
            (std::vector<std::string>{"DAFALGAN 500 mg, gélule", "DOLIPRANE 500 mg, gélule",
                                      "PARACÉTAMOL ESSAI 500 mg, comprimé"}));
  EXPECT_EQ(e[0].conditions,
            (std::vector<std::string>{"liste I", "réservé à l'usage HOSPITALIER"}));
  EXPECT_EQ(e[0].mise_a_jour, "05/03/2026");
  const Json j = e[0];
  EXPECT_EQ(j.dump(),
            R"({"cite":"paracetamol","nom_france":"paracétamol","commercialisees":5,"sans_ordonnance":3,"exemples":["DAFALGAN 500 mg, gélule","DOLIPRANE 500 mg, gélule","PARACÉTAMOL ESSAI 500 mg, comprimé"],"conditions":["liste I","réservé à l'usage HOSPITALIER"],"mise_a_jour":"05/03/2026"})");

  const auto amox = tous("amoxicilline");
  ASSERT_EQ(amox.size(), 1u);
  EXPECT_EQ(amox[0].commercialisees, 1u);
  EXPECT_EQ(amox[0].sans_ordonnance, 0u);
  // "acetylsalicylate" is a word of ASPEGIC's substance.
  const auto aspirine = tous("aspirine");
  ASSERT_EQ(aspirine.size(), 1u);
  EXPECT_EQ(aspirine[0].exemples,
            (std::vector<std::string>{
                "ASPEGIC ADULTES 1000 mg, poudre pour solution buvable en sachet-dose"}));
  // An entry is given even when no marketed medicine has it.
  const auto morphine = tous("morphine");
  ASSERT_EQ(morphine.size(), 1u);
  EXPECT_EQ(morphine[0].commercialisees, 0u);
  EXPECT_TRUE(morphine[0].exemples.empty());
}

MedicamentBdpm medicament(std::string nom, std::vector<std::string> substances,
                          std::vector<std::string> conditions = {},
                          std::string etat = "Commercialisée") {
  MedicamentBdpm m;
  m.denomination = std::move(nom);
  m.etat_commercialisation = std::move(etat);
  for (const std::string& s : substances) m.substances_normalisees.push_back(normaliser_texte(s));
  m.substances = std::move(substances);
  m.conditions = std::move(conditions);
  return m;
}

TEST(EquivalentsFrance, ClassementEtConditions) {
  CatalogueBdpm c;
  c.conditions_lues = true;
  c.medicaments = {
      medicament("HOPITAL", {"paracétamol 10 mg"}, {"prescription hospitalière", "liste I"}),
      medicament("COMBINAISON", {"paracétamol 500 mg", "codéine 30 mg"}),
      medicament("LONG NOM SEUL", {"paracétamol 500 mg"}),
      medicament("RESTREINT", {"paracétamol 500 mg"}, {"prescription restreinte"}),
      medicament("COURT A", {"paracétamol 1 g"}, {"médicament à suivre"}),
      medicament("COURT B", {"paracétamol 1 g"}),
      medicament("LATIN", {"paracetamolum 1 g"}),
      medicament("ARRETE", {"paracétamol 1 g"}, {}, "commercialisée"),
      medicament("A", {"paracétamol"}, {"liste II"}),
      medicament("B", {"paracétamol"}, {"liste II"}),
      medicament("C", {"paracétamol"}, {"liste II"}),
      medicament("HOSP", {"paracétamol"}, {"réservé à l'usage HOSPITALIER"}),
  };
  auto e = tous("paracetamol", c);
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].commercialisees, 10u);
  EXPECT_EQ(e[0].sans_ordonnance, 4u);
  EXPECT_EQ(e[0].exemples, (std::vector<std::string>{"COURT A", "COURT B", "LONG NOM SEUL"}));
  EXPECT_EQ(e[0].conditions,
            (std::vector<std::string>{"liste I", "liste II", "prescription hospitalière",
                                      "réservé à l'usage HOSPITALIER"}));
  EXPECT_FALSE(e[0].mise_a_jour);
  EXPECT_TRUE(classe_prescription(std::vector<std::string>{"prescription restreinte"}));
  EXPECT_FALSE(condition_retenue("prescription restreinte"));
  EXPECT_TRUE(condition_retenue("Liste I"));
  EXPECT_TRUE(condition_retenue("STUPÉFIANT"));
  EXPECT_FALSE(classe_prescription(std::vector<std::string>{"médicament à suivre"}));

  // Without the conditions file nobody knows what needs a prescription.
  c.conditions_lues = false;
  for (MedicamentBdpm& m : c.medicaments) m.conditions.clear();
  e = tous("paracetamol", c);
  EXPECT_EQ(e[0].commercialisees, 10u);
  EXPECT_FALSE(e[0].sans_ordonnance);
  EXPECT_EQ(Json(e[0])["sans_ordonnance"], nullptr);
  EXPECT_TRUE(e[0].conditions.empty());
}

TEST(EquivalentsFrance, SuiteParesseuse) {
  auto suite = equivalents_france("paracetamol ibuprofene amoxicilline", fixture()).value();
  EXPECT_EQ(suite.suivant()->nom_france, "paracétamol");
  EXPECT_EQ(suite.suivant()->nom_france, "ibuprofène");
  EXPECT_EQ(suite.suivant()->nom_france, "amoxicilline");
  EXPECT_FALSE(suite.suivant());
  EXPECT_FALSE(suite.suivant());
}

}  // namespace
}  // namespace kavelo::moteur
