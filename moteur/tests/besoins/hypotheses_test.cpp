#include "besoins/hypotheses.hpp"

#include <gtest/gtest.h>

#include "besoins/tables_besoins.hpp"

namespace kavelo::moteur {
namespace {

Hypothese preparee(std::string_view cle, Territoire territoire) {
  const EntreeHypothese* e = entree_hypothese(cle, territoire);
  EXPECT_NE(e, nullptr) << cle;
  return preparer_source_calculateur(*e);
}

TEST(TablesBesoins, LesTablesIntegreesOntLeursLignes) {
  const auto lues = tables_besoins();
  ASSERT_TRUE(lues.has_value());
  const TablesBesoins& t = **lues;
  ASSERT_EQ(t.efsa.size(), 24u);
  EXPECT_EQ(t.efsa[18].libelle, "18\u201329 y");
  ASSERT_EQ(t.dga.size(), 32u);
  EXPECT_EQ(t.dga[19].libelle, "19-20");
  EXPECT_EQ(entrees_hypotheses().size(), 15u);
  EXPECT_EQ(t.adaptations_us.size(), 8u);
  EXPECT_EQ(t.adaptations_uk.size(), 6u);
  EXPECT_EQ(t.batteries_fr.size(), 2u);
}

TEST(Hypotheses, ReferencesDesEntreesPreparees) {
  const struct {
    const char* cle;
    Territoire territoire;
    const char* reference;
  } cas[] = {
      {"eau-personne", Territoire::France, "Kavelo, fiches de préparation, fiche 3"},
      {"rendement-installation", Territoire::France, "JRC, PVGIS 5 user manual, section 6"},
      {"poids-sac-enfant", Territoire::France,
       "Sénat, question écrite n° 36284, réponse du ministère de l'Éducation nationale (2002), "
       "section 2"},
      {"eau-animal", Territoire::France, "hypothèse de calcul, à sourcer"},
      {"rendement-onduleur", Territoire::France, "hypothèse de calcul, à sourcer"},
      {"fenetre-medicaments", Territoire::France, "choix de calcul de Kavelo"},
  };
  for (const auto& c : cas) EXPECT_EQ(preparee(c.cle, c.territoire).reference, c.reference);
}

TEST(Hypotheses, ReferencesSelonLaSource) {
  const ReferenceSource inconnue{"autre", "Un document", 7, {}};
  EXPECT_EQ(libelle_nature_source(NatureHypothese::Sourcee, inconnue), "Un document, p. 7");
  const ReferenceSource article{"loi", "Code civil", 7, "L. 12"};
  EXPECT_EQ(libelle_nature_source(NatureHypothese::Sourcee, article), "Code civil, art. L. 12");
  EXPECT_EQ(libelle_nature_source(NatureHypothese::Sourcee, std::nullopt),
            "hypothèse de calcul, à sourcer");
  EXPECT_EQ(libelle_nature_source_us(NatureHypothese::Saisie, inconnue), "entered value");
  EXPECT_EQ(libelle_nature_source(NatureHypothese::Sourcee,
                                  ReferenceSource{"autre", "Sans page", {}, {}}),
            "Sans page");
}

TEST(Hypotheses, AdaptationsAnglaises) {
  EXPECT_EQ(adapter_hypothese_us(preparee("rotation", Territoire::EtatsUnis)).reference,
            "Kavelo Preparedness Guides, guide 2");
  const Hypothese animal = adapter_hypothese_us(preparee("eau-animal", Territoire::France));
  EXPECT_EQ(animal.libelle, "Water for a pet, per kilogram of body weight per day");
  EXPECT_EQ(animal.unite, "L/kg/day");
  EXPECT_EQ(animal.reference, "calculation assumption, source needed");
  EXPECT_EQ(adapter_hypothese_us(preparee("eau-personne", Territoire::EtatsUnis)).reference,
            "CDC, emergency preparedness and response pages, section 2");

  EXPECT_EQ(adapter_hypothese_uk(preparee("eau-personne", Territoire::RoyaumeUni)).reference,
            "Kavelo Preparedness Guides (UK), Guide 3");
  EXPECT_EQ(adapter_hypothese_uk(preparee("rotation", Territoire::RoyaumeUni)).reference,
            "Kavelo calculation choice");
  EXPECT_EQ(adapter_hypothese_uk(preparee("fenetre-medicaments", Territoire::France)).unite,
            "days");

  Hypothese saisie = preparee("rendement-onduleur", Territoire::France);
  saisie.nature = NatureHypothese::Saisie;
  saisie.remarque = "Mon onduleur";
  const Hypothese adaptee = adapter_hypothese_us(saisie);
  EXPECT_EQ(adaptee.libelle, "Inverter efficiency");
  EXPECT_EQ(adaptee.remarque, "Mon onduleur");
  EXPECT_EQ(adaptee.reference, "entered value");

  const Hypothese gallon = hypothese_eau_us();
  EXPECT_EQ(gallon.valeur, 1.0);
  EXPECT_EQ(gallon.unite, "gal/day (3.785 L)");
}

TEST(Hypotheses, NombresDecimaux) {
  EXPECT_EQ(nombre_decimal_fr(9.8, 1), "9,8");
  EXPECT_EQ(nombre_decimal_fr(8.0, 1), "8");
  EXPECT_EQ(nombre_decimal_fr(0.67, 2), "0,67");
  EXPECT_EQ(nombre_decimal_fr(12.5, 3), "12,5");
  EXPECT_EQ(nombre_decimal_fr(100, 0), "100");
  EXPECT_EQ(nombre_decimal_en(0.6, 3), "0.6");
  EXPECT_EQ(nombre_decimal_en(61, 0), "61");
}

TEST(Hypotheses, EcritureJson) {
  Json vide = Json::object();
  ecrire_hypotheses(vide, {});
  EXPECT_EQ(vide.dump(), R"({"hypotheses":[]})");

  Hypothese h;
  h.cle = "x";
  h.valeur = std::numeric_limits<double>::quiet_NaN();
  h.nature = NatureHypothese::ASourcer;
  Json o = Json::object();
  ecrire_hypotheses(o, std::vector{h});
  EXPECT_EQ(
      o.dump(),
      R"({"hypotheses":[{"cle":"x","libelle":"","valeur":null,"unite":"","nature":"a_sourcer",)"
      R"("reference":"","source":null,"citation":null,"remarque":null}]})");
}

}  // namespace
}  // namespace kavelo::moteur
