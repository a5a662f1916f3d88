// A household's objects through the bridge, across a restart: a chest that
// holds cash and a water can, its photo and its code, read back the same,
// and none of it in the clear under the data root.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "dossier_temporaire.hpp"
#include "json.hpp"
#include "pont_foyer.hpp"

namespace kavelo {
namespace {

namespace fs = std::filesystem;
using test::id_de;
using test::PontFoyer;

constexpr std::string_view kMarque = "NOTE-MALLE-OBJETS-5X";
constexpr std::string_view kCode = "CODE-MALLE-8841";
constexpr std::string_view kPhoto = "PHOTO-DE-LA-MALLE-K2";

// Today in UTC, and the same day two years later (kept within its month).
std::pair<std::string, std::string> aujourdhui_et_deux_ans() {
  const auto jour = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  const std::chrono::year_month_day ymd{jour};
  auto plus =
      std::chrono::year_month_day{ymd.year() + std::chrono::years(2), ymd.month(), ymd.day()};
  if (!plus.ok())
    plus = std::chrono::year_month_day_last{plus.year(), plus.month() / std::chrono::last};
  const auto texte = [](const std::chrono::year_month_day& d) {
    char tampon[16];
    std::snprintf(tampon, sizeof tampon, "%04d-%02u-%02u", static_cast<int>(d.year()),
                  static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()));
    return std::string(tampon);
  };
  return {texte(ymd), texte(plus)};
}

TEST(PontObjets, AChestWithItsContentsPhotoAndCodeSurvivesARestartAndStaysEncrypted) {
  test::DossierTemporaire racine;
  std::string photo = "\xFF\xD8\xFF\xE0";
  photo += kPhoto;
  photo.append(500, 'p');
  std::int64_t malle = 0, argent = 0, eau = 0, torche = 0;
  {
    PontFoyer pont(racine.chemin());
    ASSERT_TRUE(pont.pret()) << "the bridge did not print its first line";
    const Json place = {
        {"nom", "Maison"},
        {"role", "principal"},
        {"commune", "Brive"},
        {"expositions", Json::array()},
        {"notes", ""},
        {"logement", "maison"},
        {"etage", 0},
        {"espace_refuge", false},
        {"chauffage_combustion", false},
        {"groupe_electrogene", false},
        {"pieces", Json::parse(R"([{"niveau":-1,"usage":"cave","equipements":[]}])")}};
    const auto lieu =
        id_de(pont.appeler("enregistrer_habitation", Json{{"habitation", place}}.dump()));
    ASSERT_GT(lieu, 0);
    const Json lieux = Json::parse(pont.appeler("habitations", "{}"));
    const std::string cave = lieux[0]["pieces"][0]["uid"];
    auto enregistrer = [&](Json objet) {
      objet["habitation_id"] = lieu;
      return id_de(pont.appeler("enregistrer_objet", Json{{"objet", objet}}.dump()));
    };
    malle = enregistrer({{"genre", "libre"},
                         {"nom", "Malle"},
                         {"piece_uid", cave},
                         {"x", 0.4},
                         {"y", 0.6},
                         {"notes", std::string(kMarque)}});
    argent = enregistrer({{"genre", "argent-liquide"},
                          {"format", "billet-20"},
                          {"quantite", 3},
                          {"contenant_id", malle}});
    eau = enregistrer({{"genre", "eau"}, {"format", "bidon-5l"}, {"contenant_id", malle}});
    torche = enregistrer({{"genre", "lampe-torche"}, {"piece_uid", cave}});
    EXPECT_EQ(pont.appeler("definir_photo_objet", photo, "application/octet-stream",
                           {{"objet-id", std::to_string(malle)}}),
              "null");
    const Json acces = {
        {"objet_id", malle}, {"cles", "Chez Léa"}, {"code", " " + std::string(kCode) + " "}};
    EXPECT_EQ(pont.appeler("enregistrer_acces_objet", Json{{"acces", acces}}.dump()), "null");
    EXPECT_EQ(pont.appeler("retirer_objet", Json{{"id", torche}, {"motif", "perdu"}}.dump()),
              "null");
    EXPECT_EQ(pont.arreter(), 0);
  }

  for (const auto& entree : fs::recursive_directory_iterator(racine.chemin())) {
    if (!entree.is_regular_file()) continue;
    const std::string contenu = test::lire(entree.path());
    for (const std::string_view marque : {kMarque, kCode, kPhoto}) {
      EXPECT_EQ(contenu.find(marque), std::string::npos) << marque << " in " << entree.path();
    }
  }

  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  const Json objets =
      Json::parse(pont.appeler("objets", R"({"habitationId":null,"retires":false})"));
  ASSERT_EQ(objets.size(), 3u);
  EXPECT_EQ(objets[0]["id"], malle);
  EXPECT_EQ(objets[0]["photo"], true);
  EXPECT_EQ(objets[0]["x"], 0.4);
  for (const Json& dedans : {objets[1], objets[2]}) {
    EXPECT_EQ(dedans["contenant_id"], malle);
    EXPECT_EQ(dedans["piece_uid"], objets[0]["piece_uid"]);
    EXPECT_TRUE(dedans["x"].is_null());
  }
  EXPECT_EQ(objets[1]["id"], argent);
  EXPECT_EQ(objets[1]["montant"], 60.0);
  const auto [jour, deux_ans] = aujourdhui_et_deux_ans();
  EXPECT_EQ(objets[2]["id"], eau);
  EXPECT_EQ(objets[2]["ajoute_le"], jour);
  EXPECT_EQ(objets[2]["peremption_estimee"], deux_ans);
  const Json tous = Json::parse(pont.appeler("objets", R"({"habitationId":null,"retires":true})"));
  ASSERT_EQ(tous.size(), 4u);
  EXPECT_EQ(tous[3]["motif_retrait"], "perdu");

  EXPECT_EQ(pont.appeler("photo_objet", Json{{"objetId", malle}}.dump()), photo);
  const Json acces = Json::parse(pont.appeler("acces_objet", Json{{"objetId", malle}}.dump()));
  EXPECT_EQ(acces["code"], kCode);
  EXPECT_EQ(pont.arreter(), 0);
}

}  // namespace
}  // namespace kavelo
