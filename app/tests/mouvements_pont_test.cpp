// A place's reserves used up and put back, a trunk moved with what it holds
// and an insurance spreadsheet, through the bridge and across a restart; the
// object names only in the exported file.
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

constexpr std::string_view kBougie = "BOUGIE-DE-LA-MALLE-7Q";

TEST(PontMouvements, ReservesMalleEtExportSurviventAuRedemarrage) {
  test::DossierTemporaire racine;
  std::int64_t lieu = 0, bouteilles = 0, grande = 0, riz = 0, malle = 0, bougie = 0;
  std::string cuisine, cave;
  {
    PontFoyer pont(racine.chemin());
    ASSERT_TRUE(pont.pret());
    const Json place = {{"nom", "Maison"},
                        {"role", "principal"},
                        {"commune", "Brest"},
                        {"expositions", Json::array()},
                        {"notes", ""},
                        {"logement", "maison"},
                        {"etage", 0},
                        {"espace_refuge", false},
                        {"chauffage_combustion", false},
                        {"groupe_electrogene", false},
                        {"pieces", Json::parse(R"([{"niveau":0,"usage":"cuisine","equipements":[]},
                                                   {"niveau":-1,"usage":"cave","equipements":[]}])")}};
    lieu = id_de(pont.appeler("enregistrer_habitation", Json{{"habitation", place}}.dump()));
    const Json pieces = Json::parse(pont.appeler("habitations", "{}"))[0]["pieces"];
    cuisine = pieces[0]["uid"];
    cave = pieces[1]["uid"];
    auto enregistrer = [&](Json objet) {
      objet["habitation_id"] = lieu;
      return id_de(pont.appeler("enregistrer_objet", Json{{"objet", objet}}.dump()));
    };
    bouteilles = enregistrer({{"genre", "eau"},
                              {"format", "bouteille"},
                              {"quantite", 2},
                              {"piece_uid", cuisine},
                              {"peremption", "2027-01-01"}});
    grande = enregistrer(
        {{"genre", "eau"}, {"format", "bouteille"}, {"quantite", 4}, {"piece_uid", cave}});
    riz = enregistrer({{"genre", "aliments-secs"}, {"quantite", 3}, {"piece_uid", cave}});
    malle = enregistrer({{"genre", "malle-securite"}, {"piece_uid", cuisine}, {"prix", 80}});
    bougie = enregistrer({{"genre", "libre"},
                          {"nom", std::string(kBougie)},
                          {"piece_uid", cuisine},
                          {"contenant_id", malle}});

    const std::string eau = R"({"habitation_id":)" + std::to_string(lieu) + R"(,"genre":"eau"})";
    // The bottles expiring first go first and are used up, then brought back.
    EXPECT_NE(pont.appeler("consommer_reserve", R"({"case":)" + eau + R"(,"quantite":3})")
                  .find(R"("epuise":true)"),
              std::string::npos);
    EXPECT_EQ(pont.appeler("remettre_reserve", R"({"case":)" + eau + R"(,"quantite":1})"), "null");
    EXPECT_NE(pont.appeler("consommer_reserve", R"({"case":)" + eau + R"(,"quantite":4})")
                  .find(R"("epuise":true)"),
              std::string::npos);
    EXPECT_EQ(pont.appeler("remettre_reserve", R"({"case":)" + eau + R"(,"quantite":1.5})"),
              "null");
    pont.appeler(
        "consommer_objets",
        Json{{"habitationId", lieu}, {"genre", "aliments-secs"}, {"nom", ""}, {"quantite", 0.5}}
            .dump());
    EXPECT_EQ(pont.appeler("deplacer_objet", Json{{"id", malle},
                                                  {"habitationId", lieu},
                                                  {"pieceUid", cave},
                                                  {"x", nullptr},
                                                  {"y", nullptr}}
                                                 .dump()),
              "null");
    const Json lignes = Json::array({Json::array({"Objet", "Prix"}), Json::array({kBougie, "80"})});
    const std::string chemin = Json::parse(pont.appeler(
        "exporter_inventaire_assurance",
        Json{{"nom", "Maison de Brest"}, {"lignes", lignes}, {"separateur", ";"}}.dump()));
    EXPECT_TRUE(fs::path(chemin).filename().string().starts_with("Maison-de-Brest-"));
    EXPECT_EQ(fs::path(chemin).parent_path(), racine.chemin() / "exports");
    EXPECT_EQ(pont.arreter(), 0);
  }

  // The names are in the export the household asked for, nowhere else.
  for (const auto& entree : fs::recursive_directory_iterator(racine.chemin())) {
    if (!entree.is_regular_file()) continue;
    const bool exporte = entree.path().parent_path() == racine.chemin() / "exports";
    EXPECT_EQ(test::lire(entree.path()).find(kBougie) != std::string::npos, exporte)
        << entree.path();
  }

  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  const Json tous =
      Json::parse(pont.appeler("objets", Json{{"habitationId", lieu}, {"retires", true}}.dump()));
  const auto objet = [&](std::int64_t id) {
    for (const Json& o : tous)
      if (o["id"] == id) return o;
    return Json();
  };
  // 2 (dated) + 4: take 3 uses the dated 2 up, put back 1 on the other,
  // take 4 uses the second up, put back 1.5 brings the last used up back.
  EXPECT_EQ(objet(bouteilles)["retire_le"].is_string(), true);
  EXPECT_EQ(objet(bouteilles)["motif_retrait"], "consomme");
  EXPECT_TRUE(objet(grande)["retire_le"].is_null());
  EXPECT_EQ(objet(grande)["quantite"], 1.5);
  EXPECT_EQ(objet(riz)["quantite"], 3.0);
  EXPECT_EQ(objet(riz)["remplissage"], 50.0);
  EXPECT_EQ(objet(malle)["piece_uid"], cave);
  EXPECT_EQ(objet(bougie)["piece_uid"], cave);
  EXPECT_EQ(objet(bougie)["contenant_id"], malle);
  const Json inventaire =
      Json::parse(pont.appeler("inventaire_lieu", Json{{"habitationId", lieu}}.dump()));
  bool eau_vue = false;
  for (const Json& l : inventaire["lignes"]) {
    if (l["genre"] != "eau") continue;
    eau_vue = true;
    EXPECT_EQ(l["dans_pieces"], 1.5);
    EXPECT_EQ(l["pieces"], Json::parse(R"([{"piece_uid":")" + cave + R"(","quantite":1.5}])"));
  }
  EXPECT_TRUE(eau_vue);
  EXPECT_EQ(pont.arreter(), 0);
}

}  // namespace
}  // namespace kavelo
