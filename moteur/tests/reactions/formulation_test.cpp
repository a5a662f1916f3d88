#include "reactions/formulation.hpp"

#include <gtest/gtest.h>

namespace kavelo::moteur {
namespace {

Membre membre(std::string prenom, std::string categorie,
              std::optional<std::int64_t> annee = std::nullopt) {
  Membre m;
  m.prenom = std::move(prenom);
  m.categorie = std::move(categorie);
  m.annee_naissance = annee;
  return m;
}

TEST(Formulation, EachMemberIsDescribedByKindAgeAndWhatMatters) {
  Membre lea = membre(" Léa ", "enfant", 2018);
  lea.allergies = "arachide";
  lea.traitements = "   ";
  Membre jo = membre("Jo", "voisin", 1900);
  jo.notes = std::string(100, 'n');
  Membre paul = membre("Paul", "adulte", 2027);
  paul.traitements = "  insuline\t matin   et soir ";
  const std::vector<Membre> membres = {lea, jo, paul, membre("Filou", "animal")};
  EXPECT_EQ(decrire_membres(membres, false, 2026, " : "),
            (std::vector<std::string>{"Léa (enfant, 8 ans, allergies : arachide)",
                                      "Jo (voisin, notes : " + std::string(80, 'n') + "…)",
                                      "Paul (adulte, traitement : insuline matin et soir)",
                                      "Filou (animal)"}));
  EXPECT_EQ(decrire_membres(membres, true, 2026, ": ")[0],
            "Léa (child, age 8, allergies: arachide)");
}

TEST(Formulation, TextsAreCondensedByCharactersNotBytes) {
  EXPECT_EQ(condenser_texte(" \t un  deux\n\ttrois  ", 80), "un deux trois");
  const std::string coupe = std::string(80, 'x') + "…";
  EXPECT_EQ(condenser_texte(std::string(100, 'x'), 80), coupe);
  EXPECT_EQ(condenser_texte("ééééé", 3), "ééé…");
  EXPECT_EQ(condenser_texte("ééé", 3), "ééé");
}

TEST(Formulation, PersonsAreSplitByTheNamesFoundInTheBags) {
  const std::vector<Membre> membres = {membre("Léa ", "enfant"), membre("Filou", "animal"),
                                       membre("Paul", "adulte"), membre("Zoé", "bebe")};
  const auto r = repartir_personnes(membres, {"Léa", "Filou"});
  EXPECT_EQ(joindre_prenoms(r.avec), "Léa");
  EXPECT_EQ(joindre_prenoms(r.sans), "Paul, Zoé");
  EXPECT_TRUE(a_des_enfants(membres));
  EXPECT_TRUE(a_des_animaux(membres));
  EXPECT_EQ(nombre_personnes(membres), 3);
  const std::vector<Membre> animaux = {membre("Filou", "animal")};
  EXPECT_EQ(nombre_personnes(animaux), 0);
  EXPECT_FALSE(a_des_enfants(animaux));
  const auto vide = repartir_personnes(animaux, {"Filou"});
  EXPECT_TRUE(vide.avec.empty() && vide.sans.empty());
}

TEST(Formulation, NumbersAndDaysFollowTheLanguage) {
  struct Cas {
    double valeur;
    const char* francais;
    const char* anglais;
  };
  const Cas cas[] = {{3, "3", "3"},    {2.5, "2,5", "2.5"}, {2.96, "3", "3"},
                     {0.04, "0", "0"}, {-0.04, "0", "0"},   {2.25, "2,3", "2.3"}};
  for (const Cas& c : cas) {
    EXPECT_EQ(formater_nombre(c.valeur, false), c.francais) << c.valeur;
    EXPECT_EQ(formater_nombre(c.valeur, true), c.anglais) << c.valeur;
  }
  const std::vector<EntreeDuree> fr = {DureeSujet{"eau", 1.5}, DureeSujet{"eau", 1},
                                       DureeSujet{"eau", 0}, std::string("pas de nourriture")};
  EXPECT_EQ(libeller_durees(fr, false),
            (std::vector<std::string>{"eau pour 1,5 jour", "eau pour 1 jour", "eau pour 0 jour",
                                      "pas de nourriture"}));
  const std::vector<EntreeDuree> en = {DureeSujet{"water", 1.5}, DureeSujet{"water", 1},
                                       DureeSujet{"water", 0}};
  EXPECT_EQ(
      libeller_durees(en, true),
      (std::vector<std::string>{"water for 1.5 days", "water for 1 day", "water for 0 days"}));
}

}  // namespace
}  // namespace kavelo::moteur
