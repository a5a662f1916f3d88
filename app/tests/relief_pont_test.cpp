// The elevation commands and the relief scheme through the bridge, on tiles
// written by the test and installed with scripts/relief.sh; the crisis plan
// then weighs a meeting place's height against the home's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "dossier_temporaire.hpp"
#include "json.hpp"
#include "pont_foyer.hpp"
#include "tuiles_hgt.hpp"

namespace kavelo {
namespace {

namespace fs = std::filesystem;
using test::PontFoyer;

// 200 m at longitude 6, rising 1 m every 1/1000 degree eastwards.
double plan(double, double lon) { return 200 + (lon - 6) * 1000; }

std::string erreur(const std::pair<int, std::string>& r) {
  EXPECT_EQ(r.first, 400) << r.second;
  return r.first == 400 ? Json::parse(r.second).get<std::string>() : std::string();
}

httplib::Result obtenir(PontFoyer& pont, const std::string& chemin) {
  httplib::Client c("127.0.0.1", pont.port());
  c.set_read_timeout(60, 0);
  return c.Get(("/schemes/relief" + chemin).c_str(), httplib::Headers{{"X-Jeton", pont.jeton()}});
}

// scripts/relief.sh run as the household would, for the square N45E006 only.
int installer_relief(const fs::path& racine, const fs::path& source) {
  const std::string commande = "TEMBRA_RACINE='" + racine.string() + "' bash '" +
                               KAVELO_SOURCE_DIR + "/scripts/relief.sh' 6 45 6 45 '" +
                               source.string() + "' > /dev/null";
  return std::system(commande.c_str());
}

TEST(PontRelief, TheSchemeServesTerrariumTilesAndRefusesEverythingElse) {
  test::DossierTemporaire racine;
  test::ecrire_tuile_hgt(racine.chemin() / "donnees" / "carte" / "relief", 44, 6, 121, plan);
  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());

  const auto tuile = obtenir(pont, "/11/1061/738.png");
  ASSERT_TRUE(tuile);
  EXPECT_EQ(tuile->status, 200);
  EXPECT_EQ(tuile->get_header_value("Content-Type"), "image/png");
  EXPECT_EQ(tuile->get_header_value("Access-Control-Allow-Origin"), "*");
  const std::string& png = tuile->body;
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  EXPECT_EQ(png.substr(16, 8), std::string("\0\0\1\0\0\0\1\0", 8));  // 256 × 256
  EXPECT_EQ(png[24], 8);
  EXPECT_EQ(png[25], 2);  // RGB
  const auto sans_suffixe = obtenir(pont, "/11/1061/738?v=2");
  ASSERT_TRUE(sans_suffixe);
  EXPECT_EQ(sans_suffixe->body, png);

  for (const char* chemin : {"/9/265/184.png", "/13/4246/2953.png", "/10/1024/5.png", "/10//5/5.png",
                             "/10/-1/5.png", "/10/5", "/11/1070/738.png", "/11/1061/738.png/x"}) {
    const auto r = obtenir(pont, chemin);
    ASSERT_TRUE(r) << chemin;
    EXPECT_EQ(r->status, 404) << chemin;
    EXPECT_TRUE(r->body.empty()) << chemin;
    EXPECT_EQ(r->get_header_value("Access-Control-Allow-Origin"), "*") << chemin;
  }

  // A map view's burst: every request gets its answer. 48 at once, below the
  // 64 requests the bridge serves at once: the request answered just before
  // may still hold its place while its thread closes it (at 64, a 503 in 3
  // runs of 20 on a busy core).
  std::mutex verrou;
  std::vector<std::string> refus;
  std::vector<std::thread> fils;
  for (int k = 0; k < 48; ++k) {
    fils.emplace_back([&, k] {
      const auto r = obtenir(pont, "/12/" + std::to_string(2122 + k % 4) + "/" +
                                       std::to_string(1476 + k / 16) + ".png");
      if (r && (r->status == 200 || r->status == 404)) return;
      std::lock_guard garde(verrou);
      refus.push_back(r ? std::to_string(r->status) : httplib::to_string(r.error()));
    });
  }
  for (auto& f : fils) f.join();
  EXPECT_TRUE(refus.empty()) << ::testing::PrintToString(refus);
  EXPECT_EQ(pont.arreter(), 0);
}

TEST(PontRelief, CommandsAnswerFromTilesInstalledByTheScript) {
  test::DossierTemporaire racine;
  const std::string vue = R"({"point":[6.5,45.5],"hauteurM":1.7,"hauteurCibleM":0,"rayonKm":10})";
  {
    PontFoyer pont(racine.chemin());
    ASSERT_TRUE(pont.pret());
    EXPECT_EQ(erreur(pont.essayer("vue_depuis_point", vue)), "Pas de relief installé à cet endroit.");
    EXPECT_EQ(pont.appeler("altitude_point", R"({"point":[6.5,45.5]})"), "null");
    EXPECT_EQ(Json::parse(pont.appeler("statut", "{}"))["relief"], false);
    EXPECT_EQ(pont.arreter(), 0);
  }
  // A tile the household already has, packed in an archive.
  test::DossierTemporaire source;
  test::ecrire_tuile_hgt(source.chemin(), 45, 6, 121, plan);
  const std::string archive = (source.chemin() / "srtm.tar.gz").string();
  ASSERT_EQ(std::system(("tar -czf '" + archive + "' -C '" + source.chemin().string() + "' N45").c_str()), 0);
  ASSERT_EQ(installer_relief(racine.chemin(), archive), 0);

  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  EXPECT_EQ(Json::parse(pont.appeler("statut", "{}"))["relief"], true);
  const Json v = Json::parse(pont.appeler("vue_depuis_point", vue));
  EXPECT_EQ(v["altitude_observateur_m"], 700.0);
  EXPECT_EQ(v["largeur"], 334);  // ceil(20 km / 60 m cells)
  EXPECT_EQ(v["vues"].size(), 334u * 334u);
  std::vector<std::string> cles;
  for (const auto& [cle, valeur] : v.items()) cles.push_back(cle);
  EXPECT_EQ(cles, (std::vector<std::string>{"nord_ouest", "pas_lon", "pas_lat", "largeur", "hauteur",
                                            "vues", "altitude_observateur_m", "part_vue"}));
  EXPECT_NE(erreur(pont.essayer("vue_depuis_point",
                                R"({"point":[6.5,45.5,3],"hauteurM":1.7,"hauteurCibleM":0,"rayonKm":10})"))
                .find("invalid args `point` for command `vue_depuis_point`"),
            std::string::npos);

  EXPECT_EQ(pont.appeler("altitude_point", R"({"point":[6.5,45.5]})"), "700.0");
  EXPECT_NE(erreur(pont.essayer("altitude_point", R"({"point":[6.5]})")).find("invalid args `point`"),
            std::string::npos);

  EXPECT_EQ(pont.appeler("courbes_niveau_carte", R"({"emprise":[6.1,45.1,6.9,45.9],"equidistanceM":4.9})"),
            "[]");
  const Json courbes =
      Json::parse(pont.appeler("courbes_niveau_carte", R"({"emprise":[6.15,45.1,6.9,45.9],"equidistanceM":100})"));
  ASSERT_FALSE(courbes.empty());
  EXPECT_EQ(courbes[0]["altitude_m"], 400.0);
  EXPECT_EQ(courbes[0]["maitresse"], false);
  EXPECT_NE(erreur(pont.essayer("courbes_niveau_carte", R"({"emprise":[6,45,7],"equidistanceM":100})"))
                .find("invalid args `emprise`"),
            std::string::npos);

  EXPECT_EQ(pont.appeler("liaisons_radio", R"({"postes":[],"hauteurM":2})"), "[]");
  const Json liaisons =
      Json::parse(pont.appeler("liaisons_radio", R"({"postes":[[6.45,45.5],[6.55,45.5]],"hauteurM":2})"));
  ASSERT_EQ(liaisons.size(), 1u);
  EXPECT_EQ(liaisons[0]["de"], 0);
  EXPECT_EQ(liaisons[0]["vers"], 1);
  EXPECT_TRUE(liaisons[0]["obstacle"].is_null());
  Json beaucoup = Json::array();
  for (int k = 0; k < 65; ++k) beaucoup.push_back(Json::array({6.5, 45.5}));
  EXPECT_EQ(erreur(pont.essayer("liaisons_radio", Json{{"postes", beaucoup}, {"hauteurM", 2}}.dump())),
            "Trop de postes : 64 au plus.");
  EXPECT_EQ(erreur(pont.essayer("couverture_radio",
                                Json{{"postes", beaucoup}, {"hauteurM", 2}, {"rayonKm", 1}}.dump())),
            "Trop de postes : 64 au plus.");

  EXPECT_EQ(erreur(pont.essayer("couverture_radio", R"({"postes":[],"hauteurM":2,"rayonKm":5})")),
            "Aucun poste positionné.");
  const Json couverture = Json::parse(
      pont.appeler("couverture_radio", R"({"postes":[[6.5,45.5],[20.5,45.5]],"hauteurM":2,"rayonKm":2})"));
  EXPECT_EQ(couverture["postes_ignores"], 1);
  EXPECT_EQ(couverture["hypotheses"]["prereglage"], "long-fast");
  EXPECT_EQ(couverture["hypotheses"]["sensibilite_dbm"], -131.52059991327963);
  EXPECT_EQ(couverture["marges"].size(),
            couverture["largeur"].get<std::size_t>() * couverture["hauteur"].get<std::size_t>());
  EXPECT_EQ(pont.arreter(), 0);
}

// The findings of the first meeting place in a crisis plan.
std::vector<std::string> constats_du_point(PontFoyer& pont, const std::string& demande) {
  std::vector<std::string> textes;
  const Json guide = Json::parse(pont.appeler("plan_crise", demande));
  if (guide["points"].empty()) {
    ADD_FAILURE() << "no meeting place in " << guide["points"].dump();
    return textes;
  }
  for (const Json& c : guide["points"][0]["constats"]) textes.push_back(c["texte"]);
  return textes;
}

TEST(PontRelief, TheCrisisPlanComparesTheMeetingPlaceWithTheHomeOnceTilesAreInstalled) {
  test::DossierTemporaire racine;
  std::string inondation;
  {
    PontFoyer pont(racine.chemin());
    ASSERT_TRUE(pont.pret());
    // The home at 700 m, and the neighbourhood meeting place 8 km east of it, 100 m higher.
    const std::int64_t lieu = test::id_de(pont.appeler(
        "enregistrer_habitation",
        R"({"habitation":{"nom":"Maison","role":"principal","commune":"Annecy",)"
        R"("lat":45.5,"lon":6.5,"logement":"maison","etage":0,"espace_refuge":false,)"
        R"("chauffage_combustion":false,"groupe_electrogene":false,"expositions":[],)"
        R"("notes":""}})"));
    const std::int64_t element = test::id_de(pont.appeler(
        "enregistrer_element_carte",
        R"({"element":{"genre":"point","nom":"Gymnase","notes":"","couleur":"#1971c2",)"
        R"("geometrie":"{\"type\":\"Point\",\"coordinates\":[6.6,45.5]}"}})"));
    test::id_de(
        pont.appeler("enregistrer_rendez_vous",
                     R"({"rendezVous":{"niveau":"quartier","nom":"Gymnase","element_carte_id":)" +
                         std::to_string(element) + "}}"));
    inondation = R"({"habitationId":)" + std::to_string(lieu) + R"(,"scenario":"inondation"})";
    EXPECT_EQ(pont.appeler("activer_scenario", inondation), "null");
    EXPECT_EQ(constats_du_point(pont, inondation),
              (std::vector<std::string>{
                  "Carte des zones inondables absente : point non vérifié",
                  "Relief absent : la hauteur du point n'est pas comparée à celle du lieu"}));
    EXPECT_EQ(pont.arreter(), 0);
  }
  // The tile as a plain folder of the household's, searched in depth.
  test::DossierTemporaire source;
  test::ecrire_tuile_hgt(source.chemin() / "srtm" / "alpes", 45, 6, 121, plan);
  ASSERT_EQ(installer_relief(racine.chemin(), source.chemin()), 0);

  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  EXPECT_EQ(constats_du_point(pont, inondation),
            (std::vector<std::string>{"Carte des zones inondables absente : point non vérifié",
                                      "100 m plus haut que le lieu"}));
  EXPECT_EQ(pont.arreter(), 0);
}

}  // namespace
}  // namespace kavelo
