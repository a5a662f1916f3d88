#include "potager/surface_potager.hpp"

#include <gtest/gtest.h>

namespace kavelo::moteur {
namespace {

LegumePotager avec_rendement(std::string nom, double min, double max, std::string unite) {
  return {std::move(nom), "F", {}, RendementPotager{min, max, std::move(unite), ""}, 2};
}

// Retained medians 1 (low) and 4 (high), with rows that must not count.
BasePotager base_essai() {
  BasePotager b{"d", "1", {}};
  b.legumes.push_back(avec_rendement("A", 0.5, 3, "kg/m²"));
  b.legumes.push_back(avec_rendement("B", 1, 4, "kg/m²"));
  b.legumes.push_back(avec_rendement("C", 2, 5, "kg/m²"));
  b.legumes.push_back(avec_rendement("Radis", 10, 20, "bottes/m²"));
  b.legumes.push_back(avec_rendement("Zéro", 0, 3, "kg/m²"));
  b.legumes.push_back(avec_rendement("Inversé", 3, 2, "kg/m²"));
  b.legumes.push_back({"Sans", "F", {}, std::nullopt, 9});
  return b;
}

TEST(SurfacePotager, UnePersonneEnTout) {
  auto r = surface_potager(base_essai(), 1, 1);
  ASSERT_TRUE(r) << r.error().texte();
  EXPECT_EQ((*r)["besoin_kg_par_an"], 146.0);
  EXPECT_EQ((*r)["rendement_bas"], 1.0);
  EXPECT_EQ((*r)["rendement_haut"], 4.0);
  EXPECT_EQ((*r)["surface_min_m2"], 36.5);
  EXPECT_EQ((*r)["surface_max_m2"], 146.0);
  EXPECT_EQ((*r)["formules"][0],
            "Besoin par personne = 5 portions x 80 g x 365 jours = 146 kg par an");
  EXPECT_EQ((*r)["formules"][1], "Besoin du foyer = 1 personne(s) x 146 kg x 100 % = 146 kg par an");
  EXPECT_EQ((*r)["formules"][2], "Surface = 146 kg / 4 à 1 kg/m² = 36 à 146 m² cultivés");
  // Rows without a yield give no row; others are listed, retained or not.
  std::vector<std::pair<std::string, bool>> lignes;
  for (const Json& l : (*r)["legumes"]) lignes.emplace_back(l["legume"], l["retenu"]);
  EXPECT_EQ(lignes, (std::vector<std::pair<std::string, bool>>{
                        {"A", true}, {"B", true}, {"C", true}, {"Radis", false},
                        {"Zéro", false}, {"Inversé", false}}));
  const Json& h = (*r)["hypotheses"];
  ASSERT_EQ(h.size(), 4u);
  EXPECT_EQ(h[3]["cle"], "rendement-retenu");
  EXPECT_EQ(h[3]["valeur"], 1.0);
  EXPECT_EQ(h[3]["reference"], "choix de calcul de Kavelo");
  EXPECT_TRUE(h[3]["remarque"].get<std::string>().starts_with(
      "1 à 4 kg/m², d'après 3 légumes de la base (tableau des rendements). Rendements de "));
  EXPECT_EQ(h[2]["valeur"], 1.0);
}

TEST(SurfacePotager, Parts) {
  const struct {
    double part;
    const char* dans_le_texte;  // nullptr: refused
  } cas[] = {{0, nullptr},   {1.2, nullptr},   {-0.5, nullptr},
             {1, "x 100 %"}, {0.5, "x 50 %"}, {0.333, "x 33 %"}};
  for (const auto& c : cas) {
    auto r = surface_potager(base_essai(), 2, c.part);
    if (c.dans_le_texte == nullptr) {
      ASSERT_FALSE(r) << c.part;
      EXPECT_EQ(r.error().texte(), "la part à produire doit être comprise entre 0 et 100 %");
    } else {
      ASSERT_TRUE(r) << c.part;
      EXPECT_NE((*r)["formules"][1].get<std::string>().find(c.dans_le_texte), std::string::npos);
      EXPECT_EQ((*r)["part"], c.part);
    }
  }
}

TEST(SurfacePotager, PersonneOuPasDeRendement) {
  auto r = surface_potager(base_essai(), 0, 1);
  ASSERT_TRUE(r);
  EXPECT_EQ((*r)["surface_max_m2"], 0.0);
  EXPECT_EQ((*r)["formules"][2], "Surface = 0 kg / 4 à 1 kg/m² = 0 à 0 m² cultivés");
  const std::string refus =
      "Les rendements de la base Pépinière-Mesclun ne sont pas encore importés dans Kavelo.";
  EXPECT_EQ(surface_potager((*base_potager().value()), 1, 0.25).error().texte(), refus);
  EXPECT_EQ(surface_potager(BasePotager{"d", "1", {}}, 1, 1).error().texte(), refus);
}

TEST(SurfacePotager, Mediane) {
  EXPECT_EQ(mediane({}), 0);
  EXPECT_EQ(mediane({3}), 3);
  EXPECT_EQ(mediane({4, 1, 3}), 3);
  EXPECT_EQ(mediane({4, 1, 3, 2}), 2.5);
  // Ties to even, as the household reads French figures.
  EXPECT_EQ(nombre_decimal_fr(36.5, 0), "36");
  EXPECT_EQ(nombre_decimal_fr(2.5, 2), "2,5");
  EXPECT_EQ(nombre_decimal_fr(4, 2), "4");
  EXPECT_EQ(nombre_decimal_fr(1.25, 2), "1,25");
}

}  // namespace
}  // namespace kavelo::moteur
