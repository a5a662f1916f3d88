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
  } cas[] = {
      {Territoire::France, 40, "pvgis-ensoleillement", "Automne (septembre à novembre)",
       "Plomb (AGM, gel, plomb ouvert)"},
      {Territoire::RoyaumeUni, 9, "", "Autumn (September to November)",
       "Lead-acid (AGM, gel, flooded)"},
      {Territoire::EtatsUnis, 56, "nrel-ensoleillement", "Fall (September to November)",
       "Lead-acid (AGM, gel, flooded)"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(code_territoire(c.territoire));
    const Json o = ecrire_catalogue_calculateurs(c.territoire, std::nullopt);
    std::vector<std::string> cles;
    for (auto& [k, v] : o.items()) cles.push_back(k);
    EXPECT_EQ(cles, (std::vector<std::string>{"a_sourcer", "objectifs", "regions", "saisons",
                                              "batteries", "tensions_v", "hypotheses",
                                              "document_ensoleillement", "region_du_foyer"}));
    EXPECT_EQ(o["hypotheses"].size(), c.hypotheses);
    EXPECT_EQ(o["document_ensoleillement"], c.document);
    EXPECT_EQ(o["saisons"][3]["libelle"], c.automne);
    EXPECT_EQ(o["regions"], Json::array());
    EXPECT_TRUE(o["region_du_foyer"].is_null());
    EXPECT_EQ(o["tensions_v"].dump(), "[12.0,24.0,48.0]");
    EXPECT_EQ(o["batteries"][0]["libelle"], c.plomb);
    EXPECT_EQ(o["batteries"][0]["profondeur_decharge"], 0.6);
    EXPECT_EQ(o["batteries"][1]["id"], "lithium");
    EXPECT_EQ(o["batteries"][1]["profondeur_decharge"], 0.8);
  }
  const Json fr = ecrire_catalogue_calculateurs(Territoire::France, std::nullopt);
  EXPECT_EQ(fr["hypotheses"][1]["cle"], "eau-animal");
  EXPECT_TRUE(fr["hypotheses"][1]["source"].is_null());
  EXPECT_EQ(fr["hypotheses"][1]["reference"], "hypothèse de calcul, à sourcer");
  EXPECT_EQ(fr["hypotheses"][26]["cle"], "kcal-18-f");
  EXPECT_EQ(fr["hypotheses"][39]["cle"], "poids-sac-enfant");
  const Json us = ecrire_catalogue_calculateurs(Territoire::EtatsUnis, "CA");
  EXPECT_EQ(us["hypotheses"][0]["unite"], "gal/day (3.785 L)");
  EXPECT_EQ(us["hypotheses"][34]["cle"], "kcal-18-f");
  EXPECT_EQ(us["hypotheses"][55]["cle"], "poids-sac-enfant");
  EXPECT_EQ(us["region_du_foyer"], "CA");
  EXPECT_EQ(&technologies_batterie(Territoire::EtatsUnis),
            &technologies_batterie(Territoire::RoyaumeUni));
}

}  // namespace
}  // namespace kavelo::moteur
