#include "sacs/catalogue_sac.hpp"

#include <gtest/gtest.h>

#include <set>

#include "foyer_essai.hpp"
#include "sacs/catalogue_sac_donnees.hpp"

namespace kavelo::moteur {
namespace {

using namespace test_foyer;
namespace d = donnees_sac;

std::vector<std::string> noms(const std::vector<ArticleConseille>& articles) {
  std::vector<std::string> n;
  for (const auto& a : articles) n.push_back(a.nom);
  return n;
}

// Guards the built-in tables against a slip: the counts of names, weights,
// water items and natures, and every name of a table known to the catalogue.
TEST(CatalogueSac, TablesHoldTheirCountsAndOnlyCatalogueNames) {
  std::set<std::string_view> des_listes;
  for (const auto& t : d::listes) {
    for (auto l : {t.adulte_leger, t.adulte_complet, t.adolescent_leger, t.adolescent_complet,
                   t.enfant_leger, t.enfant_complet, t.petit_enfant, t.petit_enfant_leger,
                   t.petit_enfant_complet, t.bebe_leger, t.bebe_complet, t.animal}) {
      des_listes.insert(l.begin(), l.end());
    }
    for (const auto& s : t.scenarios) des_listes.insert(s.noms.begin(), s.noms.end());
  }
  EXPECT_EQ(des_listes.size(), 196u);
  std::set<std::string_view> tous = des_listes;
  tous.insert(d::articles_en_plus.begin(), d::articles_en_plus.end());
  tous.insert(d::anciens_noms.begin(), d::anciens_noms.end());
  EXPECT_EQ(tous.size(), 351u);
  EXPECT_EQ(d::poids_articles.size(), 334u);
  EXPECT_EQ(d::eaux_conseillees.size(), 23u);
  EXPECT_EQ(d::perissables.size(), 73u);
  EXPECT_EQ(d::a_piles.size(), 17u);
  EXPECT_EQ(d::a_batterie.size(), 11u);
  EXPECT_EQ(d::noms_equivalents.size(), 22u);

  for (const auto nom : tous) EXPECT_TRUE(est_article_catalogue(nom)) << nom;
  for (const auto& p : d::poids_articles) EXPECT_TRUE(tous.contains(p.nom)) << p.nom;
  std::set<std::string_view> groupes;
  for (const auto g : d::noms_equivalents) {
    for (const auto nom : g) {
      EXPECT_TRUE(tous.contains(nom)) << nom;
      EXPECT_TRUE(groupes.insert(nom).second) << nom << " is in two groups";
    }
  }
  for (const auto& e : d::eaux_conseillees) {
    EXPECT_TRUE(des_listes.contains(e.nom)) << e.nom;
    EXPECT_EQ(poids_par_defaut(e.nom).has_value(), !e.litres.has_value()) << e.nom;
  }
  EXPECT_EQ(std::ranges::count_if(tous, [](std::string_view n) { return !poids_par_defaut(n); }),
            17);
}

TEST(CatalogueSac, NatureOfKnownAndTypedNames) {
  struct Cas {
    std::string nom;
    bool perissable, eau;
    std::optional<std::string> energie;
  };
  const std::vector<Cas> cas = {
      {"Lampe frontale", false, false, "piles"},
      {"Lampe Frontale", true, false, std::nullopt},  // not a catalogue name
      {"Piles AA", true, false, "piles"},
      {"Power bank 10000 mAh", true, false, "batterie"},
      {"POWER BANK", true, false, "batterie"},
      {"Batterie de secours", true, false, "batterie"},
      {"Eau gazeuse", true, true, std::nullopt},
      {"EAU de source", true, true, std::nullopt},
      {"Water jug", true, true, std::nullopt},
      {"L'eau du robinet", true, false, std::nullopt},
      {"Eau et gamelle", true, true, std::nullopt},
      {"Trousse de premiers secours", true, false, std::nullopt},
      {"Sifflet", false, false, std::nullopt},
      {"Batterie externe chargée et câble", false, false, "batterie"},
      {"Radio à piles ou à dynamo", false, false, "piles"},
      {"Water (1 gallon, for one day)", true, true, std::nullopt},
  };
  for (const auto& c : cas) {
    const NatureArticle n = nature_article_sac(c.nom);
    EXPECT_EQ(n.perissable, c.perissable) << c.nom;
    EXPECT_EQ(n.eau, c.eau) << c.nom;
    EXPECT_EQ(n.energie, c.energie) << c.nom;
  }
  const NatureArticle poche = nature_article_sac("Gourde rigide ou poche à eau (type Camelbak)");
  EXPECT_EQ(poche.conseil_cle, "poche-a-eau");
  EXPECT_EQ(
      json_compact(Json(nature_article_sac("Filtre à eau adapté à la gourde ou à la poche"))),
      R"({"perissable":false,"eau":false,"energie":null,"conseil":"Vérifiez qu'il se branche sur la )"
      R"(gourde ou sur le tuyau de la poche à eau ; sinon, prenez un filtre à gourde souple.",)"
      R"("conseil_cle":"filtre-gourde"})");
}

TEST(CatalogueSac, ListsByBandFormulaAndScenario) {
  const std::vector<std::string> seisme = {"seisme"};
  using V = std::vector<std::string_view>;
  EXPECT_EQ(liste_conseillee_tranche(Territoire::France, Tranche::Adulte, "risques", seisme),
            (V{"Chaussures de marche", "Gants de travail", "Masques FFP2 (fumées, poussières)"}));
  const auto complet =
      liste_conseillee_tranche(Territoire::France, Tranche::Adulte, "complet", seisme);
  ASSERT_EQ(complet.size(), 36u);
  EXPECT_EQ(complet.front(), "Eau (6 litres en bouteille)");
  EXPECT_EQ(complet.back(), "Masques FFP2 (fumées, poussières)");
  EXPECT_EQ(liste_conseillee_tranche(Territoire::France, Tranche::Adulte, "n'importe", {}).size(),
            35u);

  EXPECT_EQ(liste_conseillee_tranche(Territoire::France, Tranche::Enfant, "complet", seisme).size(),
            12u);
  EXPECT_TRUE(
      liste_conseillee_tranche(Territoire::France, Tranche::Enfant, "risques", seisme).empty());
  EXPECT_EQ(liste_conseillee_tranche(Territoire::EtatsUnis, Tranche::Animal, "leger", {}).size(),
            7u);
  EXPECT_TRUE(complement_petit_enfant(Territoire::France, Tranche::Enfant, "complet").empty());
  EXPECT_TRUE(complement_petit_enfant(Territoire::France, Tranche::PetitEnfant, "risques").empty());
}

TEST(CatalogueSac, RecommendedItemsComeWithQuantityLitresAndWeight) {
  struct Cas {
    std::string nom;
    double quantite;
    std::optional<double> litres, poids_g;
  };
  const std::vector<Cas> cas = {
      {"Water (1 gallon, for one day)", 1, 3.785411784, 3785},
      {"Water (3 gallons: 1 gallon per day for 3 days)", 3, 3.785411784, 3785},
      {"Eau (6 litres en bouteille)", 4, 1.5, 1500},
      {"Eau en bouteille adaptée aux nourrissons", 1, std::nullopt, 1000},
      {"Small water bottle (16 ounces; the rest of the child's water in an adult's bag)", 1,
       0.473176473, 473},
      {"Water (half a gallon; the rest of the teen's water in an adult's bag)", 1, 1.892705892,
       1893},
      {"Sifflet", 1, std::nullopt, 15},
      {"Gourde et filtre à eau", 1, std::nullopt, std::nullopt},
      {"Objet inventé", 1, std::nullopt, std::nullopt},
  };
  for (const auto& c : cas) {
    const ArticleConseille a = completer_article_conseille(c.nom, false);
    EXPECT_EQ(a.quantite, c.quantite) << c.nom;
    EXPECT_EQ(a.litres, c.litres) << c.nom;
    EXPECT_EQ(a.poids_g, c.poids_g) << c.nom;
  }
}

class ListeSacConseillee : public FoyerEssai {};

TEST_F(ListeSacConseillee, FollowsTheHouseholdsTerritoryAndScenarios) {
  sql("INSERT INTO reglages (cle, valeur) VALUES ('territoire', 'uk')");
  auto petit = valeur(liste_sac_conseillee(base, Tranche::PetitEnfant, "complet"));
  ASSERT_EQ(petit.size(), 9u);
  for (std::size_t i = 0; i < petit.size(); ++i) EXPECT_EQ(petit[i].confie, i >= 4) << petit[i].nom;
  EXPECT_EQ(valeur(liste_sac_conseillee(base, Tranche::PetitEnfant, "leger")).size(), 7u);
  EXPECT_TRUE(valeur(liste_sac_conseillee(base, Tranche::PetitEnfant, "risques")).empty());
  for (const auto& a : valeur(liste_sac_conseillee(base, Tranche::Bebe, "complet")))
    EXPECT_TRUE(a.confie) << a.nom;

  sql("INSERT INTO habitations (nom, role) VALUES ('Maison', 'principal')");
  sql("INSERT INTO habitations (nom, role) VALUES ('Chalet', 'secondaire')");
  sql("INSERT INTO habitation_scenarios (habitation_id, scenario) VALUES (1, 'pandemie'), (2, "
      "'pandemie'), "
      "(2, 'chaleur')");
  EXPECT_EQ(valeur(scenarios_du_foyer(base)).size(), 2u);
  EXPECT_EQ(
      noms(valeur(liste_sac_conseillee(base, Tranche::Adulte, "risques"))),
      (std::vector<std::string>{"Face masks and hand sanitiser", "Tissues",
                                "Refillable water bottle", "Sunscreen and a wide-brimmed hat"}));

  sql("UPDATE reglages SET valeur = 'zz' WHERE cle = 'territoire'");
  EXPECT_EQ(valeur(liste_sac_conseillee(base, Tranche::Enfant, "leger")).front().nom,
            "Eau (1 litre en gourde)");
}

}  // namespace
}  // namespace kavelo::moteur
