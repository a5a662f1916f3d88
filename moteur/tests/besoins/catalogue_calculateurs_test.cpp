#include "besoins/catalogue_calculateurs.hpp"

#include <gtest/gtest.h>

#include "besoins/tables_besoins.hpp"

namespace kavelo::moteur {
namespace {

TEST(CatalogueCalculateurs, ParTerritoire) {
  const struct {
    Territoire territoire;
    std::size_t hypotheses;
    const char* document;
    const char* automne;
    const char* plomb;
    std::size_t regions;
  } cas[] = {
      {Territoire::France, 40, "pvgis-ensoleillement", "Automne (septembre à novembre)",
       "Plomb (AGM, gel, plomb ouvert)", 7},
      {Territoire::RoyaumeUni, 9, "", "Autumn (September to November)",
       "Lead-acid (AGM, gel, flooded)", 0},
      {Territoire::EtatsUnis, 56, "nrel-ensoleillement", "Fall (September to November)",
       "Lead-acid (AGM, gel, flooded)", 3},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(code_territoire(c.territoire));
    const Json o = ecrire_catalogue_calculateurs(c.territoire, std::nullopt).value();
    std::vector<std::string> cles;
    for (auto& [k, v] : o.items()) cles.push_back(k);
    EXPECT_EQ(cles, (std::vector<std::string>{"a_sourcer", "objectifs", "regions", "saisons",
                                              "batteries", "tensions_v", "hypotheses",
                                              "document_ensoleillement", "region_du_foyer"}));
    EXPECT_EQ(o["hypotheses"].size(), c.hypotheses);
    EXPECT_EQ(o["document_ensoleillement"], c.document);
    EXPECT_EQ(o["saisons"][3]["libelle"], c.automne);
    EXPECT_EQ(o["regions"].size(), c.regions);
    EXPECT_TRUE(o["region_du_foyer"].is_null());
    EXPECT_EQ(o["tensions_v"].dump(), "[12.0,24.0,48.0]");
    EXPECT_EQ(o["batteries"][0]["libelle"], c.plomb);
    EXPECT_EQ(o["batteries"][0]["profondeur_decharge"], 0.6);
    EXPECT_EQ(o["batteries"][1]["id"], "lithium");
    EXPECT_EQ(o["batteries"][1]["profondeur_decharge"], 0.8);
  }
  const Json fr = ecrire_catalogue_calculateurs(Territoire::France, std::nullopt).value();
  EXPECT_EQ(fr["hypotheses"][1]["cle"], "eau-animal");
  EXPECT_TRUE(fr["hypotheses"][1]["source"].is_null());
  EXPECT_EQ(fr["hypotheses"][1]["reference"], "hypothèse de calcul, à sourcer");
  EXPECT_EQ(fr["hypotheses"][26]["cle"], "kcal-18-f");
  EXPECT_EQ(fr["hypotheses"][39]["cle"], "poids-sac-enfant");
  const Json us = ecrire_catalogue_calculateurs(Territoire::EtatsUnis, "CA").value();
  EXPECT_EQ(us["hypotheses"][0]["unite"], "gal/day (3.785 L)");
  EXPECT_EQ(us["hypotheses"][34]["cle"], "kcal-18-f");
  EXPECT_EQ(us["hypotheses"][55]["cle"], "poids-sac-enfant");
  EXPECT_EQ(us["region_du_foyer"], "CA");
  EXPECT_EQ(fr["regions"][0].dump(),
            R"({"id":"nord","libelle":"Nord et Île-de-France","ville":"Paris","section":2,)"
            R"("inclinaison":38.0,"base":"PVGIS-SARAH3 2005-2023","mensuel":[1.64,2.69,3.91,5.26,)"
            R"(5.19,5.53,5.57,5.17,4.67,3.19,2.02,1.63],"mois_retenu":[12,3,8,11],)"
            R"("ensoleillement":[1.63,3.91,5.17,2.02]})");
  std::vector<std::pair<std::string, std::uint64_t>> etats;
  for (const Json& r : us["regions"]) etats.emplace_back(r["id"], r["section"]);
  EXPECT_EQ(etats, (std::vector<std::pair<std::string, std::uint64_t>>{
                       {"AK", 2}, {"AZ", 5}, {"WY", 52}}));
  EXPECT_EQ(&technologies_batterie(Territoire::EtatsUnis),
            &technologies_batterie(Territoire::RoyaumeUni));
}

}  // namespace
}  // namespace kavelo::moteur
