// Conducts, special needs, the equipment review and the designated objects
// through the bridge, read back after a restart.
#include <gtest/gtest.h>

#include <algorithm>

#include "dossier_temporaire.hpp"
#include "json.hpp"
#include "pont_foyer.hpp"

namespace kavelo {
namespace {

using test::id_de;
using test::PontFoyer;

bool a_la_tache(const Json& groupes, std::string_view cle) {
  for (const Json& g : groupes) {
    for (const Json& t : g["taches"]) {
      if (t["cle"] == cle) return true;
    }
  }
  return false;
}

TEST(PontRevue, ChoicesAPlaceABagAndAnObjectAreReadBackAfterARestart) {
  test::DossierTemporaire racine;
  std::int64_t lieu = 0;
  {
    PontFoyer pont(racine.chemin());
    ASSERT_TRUE(pont.pret()) << "the bridge did not print its first line";
    EXPECT_EQ(pont.appeler("definir_conduites", R"({"conduites":["a-pied","rester","a-pied"]})"),
              "null");
    auto refus = pont.essayer("definir_conduites", R"({"conduites":[]})", "application/json");
    EXPECT_EQ(Json::parse(refus.second), "Retenez au moins un scénario.");
    refus = pont.essayer("definir_conduites", R"({"conduites":["Rester"]})", "application/json");
    EXPECT_EQ(Json::parse(refus.second), "Scénario inconnu : Rester");
    EXPECT_EQ(pont.appeler("definir_besoins_particuliers",
                           R"({"besoins":["sans-voiture","mobilite-reduite"]})"),
              "null");
    refus = pont.essayer("definir_besoins_particuliers", R"({"besoins":["Aines"]})",
                         "application/json");
    EXPECT_EQ(Json::parse(refus.second), "Besoin inconnu : Aines");

    const Json place = {
        {"nom", "Maison"},
        {"role", "principal"},
        {"commune", "Brive"},
        {"logement", "maison"},
        {"etage", 0},
        {"espace_refuge", false},
        {"chauffage_combustion", false},
        {"groupe_electrogene", false},
        {"expositions", Json::array()},
        {"notes", ""},
        {"pieces", Json::parse(R"([{"niveau":0,"usage":"cellier","equipements":[]}])")}};
    lieu = id_de(pont.appeler("enregistrer_habitation", Json{{"habitation", place}}.dump()));
    ASSERT_GT(lieu, 0);
    const Json lieux = Json::parse(pont.appeler("habitations", "{}"));
    const std::string cellier = lieux[0]["pieces"][0]["uid"];
    const auto zoe = id_de(pont.appeler(
        "enregistrer_membre",
        R"({"membre":{"prenom":"Zoé","categorie":"adulte","annee_naissance":1990,"traitements":"","allergies":"","notes":""}})"));
    ASSERT_GT(zoe, 0);
    const std::string debut = R"({"article":{"membre_id":)" + std::to_string(zoe);
    ASSERT_GT(
        id_de(pont.appeler("enregistrer_article_sac",
                           debut + R"(,"nom":"Lampe frontale","quantite":1,"present":false}})")),
        0);
    ASSERT_GT(id_de(pont.appeler("enregistrer_article_sac",
                                 debut + R"(,"nom":"Sifflet","quantite":1,"present":true}})")),
              0);
    ASSERT_GT(id_de(pont.appeler("enregistrer_objet", Json{{"objet",
                                                            {{"habitation_id", lieu},
                                                             {"genre", "libre"},
                                                             {"nom", "Boîte à outils"},
                                                             {"piece_uid", cellier}}}}
                                                          .dump())),
              0);
    EXPECT_EQ(pont.appeler("definir_langue", R"({"langue":"en"})"), "null");
    refus = pont.essayer("definir_conduites", R"({"conduites":[]})", "application/json");
    EXPECT_EQ(Json::parse(refus.second), "Choose at least one scenario.");
    EXPECT_EQ(pont.arreter(), 0);
  }

  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  EXPECT_EQ(pont.appeler("besoins_particuliers", "{}"), R"(["mobilite-reduite","sans-voiture"])");
  const Json bilan = Json::parse(pont.appeler("bilan_equipement", "{}"));
  EXPECT_EQ(bilan["conduites"], Json::parse(R"(["rester","a-pied"])"));
  EXPECT_EQ(bilan["conduites_choisies"], true);
  const auto sacs =
      std::find_if(bilan["besoins"].begin(), bilan["besoins"].end(),
                   [](const Json& l) { return l["genres"] == Json::parse(R"(["sacs"])"); });
  ASSERT_NE(sacs, bilan["besoins"].end());
  EXPECT_EQ((*sacs)["couvert_par"], "sacs");
  const Json groupes =
      Json::parse(pont.appeler("check_list", R"({"habitationId":)" + std::to_string(lieu) + "}"));
  EXPECT_TRUE(a_la_tache(groupes, "aide-evacuation"));
  EXPECT_TRUE(a_la_tache(groupes, "sans-voiture"));
  EXPECT_EQ(
      Json::parse(pont.appeler("objets_designes", R"({"texte":"Où est la lampe frontale ?"})")),
      Json::parse(
          R"(["Lampe frontale : prévu dans le sac d'évacuation de Zoé, pas encore dedans"])"));
  const Json outils = Json::parse(pont.appeler("objets_designes", R"({"texte":"boîte à outils"})"));
  ASSERT_EQ(outils.size(), 1u);
  EXPECT_TRUE(outils[0].get<std::string>().starts_with("Boîte à outils : ")) << outils.dump();
  EXPECT_EQ(pont.appeler("objets_designes", R"({"texte":"où sont les"})"), "[]");
  EXPECT_EQ(pont.arreter(), 0);
}

}  // namespace
}  // namespace kavelo
