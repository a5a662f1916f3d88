#include "preparation/analyse_habitation.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/reglages.hpp"
#include "calendrier/dates.hpp"
#include "cartes/carte_essai.hpp"
#include "json.hpp"
#include "lieux/lieu_essai.hpp"
#include "objets/catalogue_objets.hpp"
#include "preparation/cartes_revue.hpp"
#include "preparation/evaluation_habitation.hpp"

namespace kavelo::moteur {
namespace {

using test_foyer::maison;
using test_foyer::piece_de;
using test_foyer::valeur;

constexpr double kDegreParKm = 1 / 111.19492664455873;

// The analysis as the command writes it, with the map data of a data folder.
class AnalyseHabitation : public test_foyer::LieuxEssai {
 protected:
  std::filesystem::path donnees = dossier / "donnees";

  AnalyseHabitation() { objets::brancher_catalogue_objets(); }
  ~AnalyseHabitation() override { brancher_catalogue_genres(nullptr); }

  Json analyser(std::int64_t lieu, const std::filesystem::path& dans) {
    const CartesRevue cartes = preparer_cartes_revue(dans);
    return Json::parse(ecrire_json_analyse_habitation(
        valeur(evaluer_habitation(base, lieu, cartes.sites, cartes.zones_inondables,
                                  cartes.aleas_us, aujourdhui_en_jours()))));
  }
  Json analyser(std::int64_t lieu) { return analyser(lieu, donnees); }

  // A place at 2° E, 45° N.
  std::int64_t lieu_situe() {
    Habitation h = maison();
    h.lon = 2.0;
    h.lat = 45.0;
    return sauver(h);
  }
  // Nuclear sites `km` north of the place, with their radius in metres.
  static void centrales(const std::filesystem::path& dans,
                        const std::vector<std::pair<double, std::optional<int>>>& sites) {
    const auto dossier_sources = dans / "carte" / "sources" / "risques";
    std::filesystem::create_directories(dossier_sources);
    Json features = Json::array();
    int n = 0;
    for (const auto& [km, rayon_m] : sites) {
      Json proprietes{{"site", "Site " + std::to_string(++n)}};
      if (rayon_m) proprietes["rayon_ppi"] = *rayon_m;
      features.push_back({{"properties", proprietes},
                          {"geometry", {{"coordinates", {2.0, 45.0 + km * kDegreParKm}}}}});
    }
    std::ofstream(dossier_sources / "installations_nucleaires.json")
        << Json{{"features", features}}.dump();
  }
  void territoire(std::string_view code) { valeur(ecrire_reglage(base, "territoire", code)); }
};

TEST_F(AnalyseHabitation, WithoutMapDataEveryScenarioIsListedAndNothingIsLocated) {
  const Json a = analyser(lieu_situe());
  EXPECT_EQ(a["donnees_risques"], false);
  EXPECT_TRUE(a["inondation_carte"].is_null());
  EXPECT_TRUE(a["centrale"].is_null());
  EXPECT_TRUE(a["seveso"].is_null());
  const CataloguePreparation& catalogue = catalogue_preparation(Territoire::France);
  ASSERT_EQ(a["scenarios"].size(), catalogue.scenarios.size());
  for (std::size_t i = 0; i < catalogue.scenarios.size(); ++i) {
    EXPECT_EQ(a["scenarios"][i]["scenario"]["id"], catalogue.scenarios[i].id);
  }
  EXPECT_EQ(a["scenarios"][0]["propose"], true);
  EXPECT_TRUE(a["recommandations"].is_array());
}

TEST_F(AnalyseHabitation, ASiteWithoutRadiusTakesTheTerritorysDefault) {
  centrales(donnees, {{18.0, std::nullopt}});
  const std::int64_t lieu = lieu_situe();
  struct Cas {
    std::string territoire;
    bool dans_le_rayon;
  };
  for (const Cas& c : std::vector<Cas>{{"fr", true}, {"uk", true}, {"us", false}}) {
    territoire(c.territoire);
    const Json a = analyser(lieu);
    EXPECT_EQ(a["donnees_risques"], true);
    ASSERT_TRUE(a["centrale"].is_object()) << c.territoire;
    EXPECT_TRUE(a["centrale"]["rayon_km"].is_null());
    EXPECT_NEAR(a["centrale"]["distance_km"].get<double>(), 18.0, 0.01);
    EXPECT_EQ(a["centrale"]["dans_le_rayon"], c.dans_le_rayon) << c.territoire;
  }
}

TEST_F(AnalyseHabitation, TheFartherSiteWhoseRadiusHoldsThePlaceIsRetained) {
  centrales(donnees, {{10.0, 5000}, {15.0, 20000}, {30.0, 50000}});
  const Json a = analyser(lieu_situe());
  ASSERT_TRUE(a["centrale"].is_object());
  EXPECT_EQ(a["centrale"]["nom"], "Site 2");
  EXPECT_EQ(a["centrale"]["rayon_km"], 20.0);
  EXPECT_EQ(a["centrale"]["dans_le_rayon"], true);
}

TEST_F(AnalyseHabitation, FloodZonesAtThePlaceAreListed) {
  const double sud = 45.0 - 0.01, nord = 45.0 + 0.01;
  test_carte::creer_base_zones(
      donnees / "carte" / "zones-inondables.sqlite",
      {{1,
        "inondation",
        "Vallée",
        "FRD_TRI_BRIVE_LA_GAILLARDE",
        {{{1.99, sud}, {2.01, sud}, {2.01, nord}, {1.99, nord}}}},
       {2, "inondation", "Ailleurs", "", {{{3.0, 46.0}, {3.1, 46.0}, {3.1, 46.1}, {3.0, 46.1}}}}});
  const Json a = analyser(lieu_situe());
  EXPECT_EQ(
      a["inondation_carte"],
      Json::parse(R"([{"genre":"inondation","nom":"Vallée","tri":"FRD_TRI_BRIVE_LA_GAILLARDE",)"
                  R"("territoire":"BRIVE LA GAILLARDE"}])"));
  // A place without position looks nothing up.
  EXPECT_TRUE(
      analyser(sauver(maison("Sans position", "secondaire")))["inondation_carte"].is_null());
}

TEST_F(AnalyseHabitation, TheUnitedStatesHazardDatabaseOpensOnlyWhenItIsOne) {
  EXPECT_TRUE(ouvrir_base_aleas_us(donnees).empty());
  std::filesystem::create_directories(donnees / "carte");
  std::ofstream(donnees / "carte" / "aleas-us.sqlite") << "pas une base";
  EXPECT_TRUE(ouvrir_base_aleas_us(donnees).empty());
  std::filesystem::remove(donnees / "carte" / "aleas-us.sqlite");
  test_carte::creer_base_zones(donnees / "carte" / "aleas-us.sqlite", {});
  EXPECT_EQ(ouvrir_base_aleas_us(donnees).size(), 1u);
}

TEST_F(AnalyseHabitation, ServicesFallDueAYearLaterAndEmptyRoomKeysAreLeftOut) {
  Habitation h = maison();
  h.chauffage_combustion = true;
  h.foyer_chauffage = "ferme";
  h.ramonage_le = "2024-02-29";
  const Json a = analyser(sauver(h));
  EXPECT_EQ(a["ramonage"]["prochain"], "2025-02-28");
  EXPECT_LT(a["ramonage"]["jours_restants"].get<std::int64_t>(), 0);
  EXPECT_TRUE(a["entretien_chaudiere"].is_null());

  RevueHabitation revue;
  revue.habitation = maison();
  revue.habitation.pieces = {piece_de("sejour")};
  const Json piece = Json::parse(ecrire_json_analyse_habitation(revue))["habitation"]["pieces"][0];
  EXPECT_FALSE(piece.contains("nom"));
  EXPECT_FALSE(piece.contains("uid"));
  EXPECT_FALSE(Json::parse(ecrire_json_analyse_habitation(revue))["habitation"].contains("toit"));
}

}  // namespace
}  // namespace kavelo::moteur
