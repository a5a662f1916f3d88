#include "besoins/besoin_membre.hpp"

#include <gtest/gtest.h>

namespace kavelo::moteur {
namespace {

constexpr std::int64_t kAnnee = 2025;

Membre membre(std::string categorie, std::optional<std::int64_t> naissance, bool femme = false,
              std::optional<double> poids = std::nullopt) {
  Membre m;
  m.prenom = "Camille";
  m.categorie = std::move(categorie);
  m.annee_naissance = naissance;
  m.femme = femme;
  m.poids_kg = poids;
  return m;
}

struct CasBesoin {
  const char* nom;
  Territoire territoire;
  Membre membre;
  std::optional<double> litres;
  std::optional<double> kcal;
  std::optional<std::string> cle_eau;
  std::optional<std::string> cle_kcal;
  std::optional<std::string> debut_remarque;  // none: no remark expected
};

TEST(BesoinDuMembre, LignesParTerritoireAgeEtAvatar) {
  const auto fr = Territoire::France;
  const auto us = Territoire::EtatsUnis;
  const auto uk = Territoire::RoyaumeUni;
  const std::string inconnue_fr = "Année de naissance non renseignée : ";
  const CasBesoin cas[] = {
      {"femme de 25 ans",
       fr,
       membre("adulte", 2000, true),
       2.0,
       1887,
       "eau-personne",
       "kcal-18-f",
       {}},
      {"adulte de 25 ans", fr, membre("adulte", 2000), 2.0, 2341, "eau-personne", "kcal-18", {}},
      {"fille de 15 ans, avatar de femme",
       fr,
       membre("enfant", 2010, true),
       2.0,
       2699,
       "eau-personne",
       "kcal-15",
       {}},
      {"né cette année", fr, membre("bebe", 2025), 2.0, 740, "eau-personne", "kcal-0", {}},
      {"85 ans", fr, membre("adulte", 1940), 2.0, 1982, "eau-personne", "kcal-70", {}},
      {"né en 1900", fr, membre("adulte", 1900), 2.0, 2341, "eau-personne", "kcal-18",
       inconnue_fr + "besoin de 18 à 29 ans"},
      {"né l'an prochain", fr, membre("enfant", 2026), 2.0, 2341, "eau-personne", "kcal-13",
       inconnue_fr + "besoin à 13 ans"},
      {"bébé sans année", fr, membre("bebe", {}), 2.0, 1027, "eau-personne", "kcal-2",
       inconnue_fr + "besoin à 2 ans"},
      {"animal de 10 kg",
       fr,
       membre("animal", 2020, false, 10.0),
       0.6,
       {},
       "eau-animal",
       {},
       "Nourriture de l'animal non comptée"},
      {"animal de poids 0",
       fr,
       membre("animal", 2020, false, 0.0),
       {},
       {},
       {},
       {},
       "Poids non renseigné : son eau n'est pas comptée. Nourriture non comptée en kcal."},
      {"US né cette année",
       us,
       membre("bebe", 2025),
       3.785411784,
       800,
       "eau-personne",
       "kcal-0",
       {}},
      {"US 1 an", us, membre("bebe", 2024), 3.785411784, 1000, "eau-personne", "kcal-1", {}},
      {"US 20 ans", us, membre("adulte", 2005), 3.785411784, 2600, "eau-personne", "kcal-19", {}},
      {"US 20 ans, femme",
       us,
       membre("adulte", 2005, true),
       3.785411784,
       2000,
       "eau-personne",
       "kcal-19-f",
       {}},
      {"US 90 ans", us, membre("adulte", 1935), 3.785411784, 2000, "eau-personne", "kcal-76", {}},
      {"US adulte sans âge, femme", us, membre("adulte", {}, true), 3.785411784, 2000,
       "eau-personne", "kcal-19-f", "Birth year not entered: the need at ages 19 to 20"},
      {"US enfant sans âge, femme", us, membre("enfant", {}, true), 3.785411784, 2000,
       "eau-personne", "kcal-13", "Birth year not entered: the need at age 13"},
      {"US animal sans poids",
       us,
       membre("animal", {}),
       {},
       {},
       {},
       {},
       "Weight not entered: its water is not counted."},
      {"UK personne", uk, membre("adulte", 1990), 3.0, {}, "eau-personne", {}, {}},
      {"UK animal",
       uk,
       membre("animal", 2020, false, 10.0),
       {},
       {},
       {},
       {},
       "No UK source in Kavelo gives an amount of water for pets"},
  };
  for (const CasBesoin& c : cas) {
    SCOPED_TRACE(c.nom);
    const BesoinMembre b = besoin_du_membre(c.membre, c.territoire, kAnnee);
    ASSERT_EQ(b.litres_par_jour.has_value(), c.litres.has_value());
    if (c.litres) {
      EXPECT_DOUBLE_EQ(*b.litres_par_jour, *c.litres);
    }
    EXPECT_EQ(b.kcal_par_jour, c.kcal);
    EXPECT_EQ(b.hypothese_eau, c.cle_eau);
    EXPECT_EQ(b.hypothese_kcal, c.cle_kcal);
    ASSERT_EQ(b.remarque.has_value(), c.debut_remarque.has_value());
    if (c.debut_remarque) {
      EXPECT_TRUE(b.remarque->starts_with(*c.debut_remarque)) << *b.remarque;
    }
    EXPECT_EQ(b.prenom, "Camille");
  }
}

TEST(BesoinDuMembre, AgeAbsentHorsDesAnneesPossibles) {
  EXPECT_EQ(besoin_du_membre(membre("adulte", 1901), Territoire::France, kAnnee).age, 124);
  EXPECT_FALSE(besoin_du_membre(membre("adulte", 1900), Territoire::France, kAnnee).age);
  EXPECT_EQ(besoin_du_membre(membre("animal", 2020), Territoire::France, kAnnee).age, 5);
}

TEST(NombreAvecMilliers, VirguleEntreMilliersEtUnites) {
  EXPECT_EQ(nombre_avec_milliers(800), "800");
  EXPECT_EQ(nombre_avec_milliers(2600), "2,600");
  EXPECT_EQ(nombre_avec_milliers(1000), "1,000");
  EXPECT_EQ(nombre_avec_milliers(1002003), "1,002,003");
}

TEST(HypothesesEnergie, LibellesValeursEtRemarquesDesLignes) {
  const auto& t = tables_besoins_lues();
  const Hypothese derniere = hypothese_kcal_fr(t.efsa.back(), true);
  EXPECT_EQ(derniere.cle, "kcal-70-f");
  EXPECT_EQ(derniere.libelle, "Énergie alimentaire d'une femme de 70 ans ou plus, par jour");
  EXPECT_EQ(derniere.valeur, 1624);
  EXPECT_EQ(derniere.reference,
            "EFSA, Dietary Reference Values for nutrients, Summary report (2017), p. 22");
  EXPECT_TRUE(derniere.remarque->ends_with("Kavelo garde cette ligne au-delà."));

  const Hypothese ado = hypothese_kcal_fr(t.efsa[17], false);
  EXPECT_EQ(*ado.remarque,
            "Tableau 1 (« ARs for energy »), ligne « 17 y », colonne PAL=1.6 : 12,3 MJ par jour "
            "pour les garçons (M), 9,5 pour les filles (F). Kavelo retient la plus élevée, le sexe "
            "n'étant pas saisi, convertie à 238,83 kcal par MJ. Colonne du niveau d'activité le "
            "plus bas que le tableau donne pour cet âge (PAL 1,4 : peu actif ; PAL 1,6 : "
            "modérément actif).");
  EXPECT_EQ(hypothese_kcal_fr(t.efsa[18], false).libelle,
            "Énergie alimentaire d'une personne de 18 à 29 ans, par jour");

  const Hypothese dix_huit = hypothese_kcal_us(t.dga[18], false);
  EXPECT_EQ(dix_huit.libelle, "Food energy for a person aged 18, per day");
  EXPECT_EQ(dix_huit.reference, "Dietary Guidelines for Americans, 2020-2025, Appendix 2, p. 4");
  EXPECT_EQ(dix_huit.valeur, 2400);
  EXPECT_TRUE(dix_huit.remarque->starts_with(
      "Table A2-2, row \u201c18\u201d, Sedentary column: 2,400 calories for males, 1,800 for "
      "females. Kavelo uses the higher one, except"));
  const Hypothese nourrisson = hypothese_kcal_us(t.dga[0], false);
  EXPECT_EQ(nourrisson.citation,
            "Estimated Calorie Needs per Day, by Age and Sex, Ages 12 Through 23 Months");
  EXPECT_EQ(hypothese_kcal_us(t.dga.back(), true).libelle,
            "Food energy for a woman aged 76 or over, per day");
}

}  // namespace
}  // namespace kavelo::moteur
