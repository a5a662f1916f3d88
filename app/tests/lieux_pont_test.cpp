// A household's place through the bridge, across a restart of the program:
// its rooms, attic, garage, hazards and notes, a chosen scenario with a
// ticked task and a running operation are read back the same, and nothing
// of them lies in the data folder in the clear.
#include <gtest/gtest.h>

#include <filesystem>

#include "dossier_temporaire.hpp"
#include "json.hpp"
#include "pont_foyer.hpp"

namespace kavelo {
namespace {

namespace fs = std::filesystem;
using test::id_de;
using test::PontFoyer;

constexpr std::string_view kMarque = "NOTE-SECRETE-DU-CHALET-7Q";

TEST(PontLieux, APlaceItsCheckListAndTheOperationSurviveARestartAndStayEncrypted) {
  test::DossierTemporaire racine;
  std::string habitations, check_list, operation;
  std::int64_t lieu = 0;
  {
    PontFoyer pont(racine.chemin());
    ASSERT_TRUE(pont.pret()) << "the bridge did not print its first line";
    const Json place = {
        {"nom", "Chalet des Aulnes"},
        {"role", "principal"},
        {"commune", "Morzine"},
        {"logement", "maison"},
        {"etage", 0},
        {"espace_refuge", true},
        {"chauffage_combustion", true},
        {"groupe_electrogene", false},
        {"foyer_chauffage", "ferme"},
        {"ramonage_le", " 2024-10-02 "},
        {"expositions", {"avalanche", "inondation"}},
        {"notes", std::string(kMarque)},
        {"pieces", Json::parse(R"([
            {"niveau":0,"usage":"sejour","equipements":["poele","detecteur-co"],"largeur":2.5,"nom":"Grande salle"},
            {"niveau":0,"usage":"cuisine","equipements":["extincteur","eau"],"quantites":{"eau":12}},
            {"niveau":1,"usage":"chambre","equipements":["detecteur-fumee"],"positions":[{"equipement":"detecteur-fumee","x":0.5,"y":0.14}]},
            {"niveau":0,"usage":"grenier","combles":true,"equipements":["abri"]},
            {"niveau":0,"usage":"garage","dependance":true,"structure":"g1","equipements":["groupe-electrogene"]}])")},
        {"structures",
         Json::parse(
             R"([{"uid":"g1","genre":"dependance","nature":"garage","etages":1,"sous_sol":false,"toit":"deux-pentes","nom":"Garage du bas"}])")},
    };
    lieu = id_de(pont.appeler("enregistrer_habitation", Json{{"habitation", place}}.dump()));
    ASSERT_GT(lieu, 0);
    const std::string id = std::to_string(lieu);
    EXPECT_EQ(pont.appeler("activer_scenario",
                           R"({"habitationId":)" + id + R"(,"scenario":"avalanche"})"),
              "null");
    const Json groupes = Json::parse(pont.appeler("check_list", R"({"habitationId":)" + id + "}"));
    ASSERT_EQ(groupes.size(), 2u);
    const std::int64_t tache = groupes[1]["taches"][0]["id"];
    EXPECT_EQ(
        pont.appeler("cocher_tache", R"({"id":)" + std::to_string(tache) + R"(,"fait":true})"),
        "null");
    EXPECT_EQ(
        pont.appeler("demarrer_operation", R"({"scenario":"avalanche","habitationId":)" + id + "}"),
        "null");
    habitations = pont.appeler("habitations", "{}");
    check_list = pont.appeler("check_list", R"({"habitationId":)" + id + "}");
    operation = pont.appeler("operation", "{}");
    EXPECT_EQ(pont.arreter(), 0);
  }

  const Json lieux = Json::parse(habitations);
  ASSERT_EQ(lieux.size(), 1u);
  EXPECT_EQ(lieux[0]["ramonage_le"], "2024-10-02");
  EXPECT_EQ(lieux[0]["expositions"], Json::parse(R"(["avalanche","inondation"])"));
  ASSERT_EQ(lieux[0]["pieces"].size(), 5u);
  EXPECT_EQ(lieux[0]["pieces"][3]["niveau"], 2);  // the attic above the top floor
  EXPECT_EQ(lieux[0]["pieces"][1]["quantites"], Json::parse(R"({"eau":12.0})"));
  EXPECT_EQ(lieux[0]["structures"][0]["nom"], "Garage du bas");
  EXPECT_NE(check_list.find(R"("faites":1)"), std::string::npos);
  const Json op = Json::parse(operation);
  EXPECT_EQ(op["titre"], "Avalanche");
  EXPECT_EQ(op["habitation"], "Chalet des Aulnes");

  for (const auto& entree : fs::recursive_directory_iterator(racine.chemin())) {
    if (!entree.is_regular_file()) continue;
    const std::string contenu = test::lire(entree.path());
    for (const std::string_view marque :
         {kMarque, std::string_view("Chalet des Aulnes"), std::string_view("Garage du bas")}) {
      EXPECT_EQ(contenu.find(marque), std::string::npos) << marque << " in " << entree.path();
    }
  }

  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  EXPECT_EQ(pont.appeler("habitations", "{}"), habitations);
  EXPECT_EQ(pont.appeler("check_list", R"({"habitationId":)" + std::to_string(lieu) + "}"),
            check_list);
  EXPECT_EQ(pont.appeler("operation", "{}"), operation);
  EXPECT_EQ(pont.arreter(), 0);
}

}  // namespace
}  // namespace kavelo
