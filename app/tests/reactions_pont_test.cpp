// The reaction sheet through the bridge: its keys in order, and the
// refusals in their order and in the interface language.
#include <gtest/gtest.h>

#include <algorithm>

#include "dossier_temporaire.hpp"
#include "json.hpp"
#include "pont_foyer.hpp"

namespace kavelo {
namespace {

using test::id_de;
using test::PontFoyer;

TEST(PontReactions, TheSheetAnswersItsKeysInOrderAndRefusesInTheInterfaceLanguage) {
  test::DossierTemporaire racine;
  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret()) << "the bridge did not print its first line";
  const Json place = {{"nom", "Maison"},
                      {"role", "principal"},
                      {"commune", "Brive"},
                      {"logement", "appartement"},
                      {"etage", 3},
                      {"espace_refuge", false},
                      {"chauffage_combustion", false},
                      {"groupe_electrogene", false},
                      {"expositions", Json::array()},
                      {"notes", ""},
                      {"pieces", Json::array()}};
  const std::int64_t lieu =
      id_de(pont.appeler("enregistrer_habitation", Json{{"habitation", place}}.dump()));
  ASSERT_GT(lieu, 0);
  const auto demande = [&](std::int64_t id, std::string_view scenario) {
    return Json{{"habitationId", id},
                {"scenario", scenario},
                {"depart", "partir-trois-jours"},
                {"situation", "Il s'est coupé la main"}}
        .dump();
  };

  const Json fiche = Json::parse(pont.appeler("preparer_reactions", demande(lieu, "nucleaire")));
  std::vector<std::string> cles;
  for (const auto& [cle, v] : fiche.items()) cles.push_back(cle);
  EXPECT_EQ(cles, (std::vector<std::string>{"scenario", "depart", "priorites", "objets_au_lieu",
                                            "objets", "manquants", "contre_conduite", "source"}));
  EXPECT_EQ(fiche["priorites"][0]["cle"], "secours");
  EXPECT_NE(fiche["source"].get<std::string>().find("\nLogement : appartement, étage 3\n"),
            std::string::npos);

  // A packed bag stored through the bridge reaches the next sheet.
  const std::int64_t lea = id_de(pont.appeler(
      "enregistrer_membre",
      R"({"membre":{"prenom":"Léa","categorie":"adulte","traitements":"","allergies":"","notes":""}})"));
  ASSERT_GT(lea, 0);
  ASSERT_GT(id_de(pont.appeler("enregistrer_article_sac",
                               R"({"article":{"membre_id":)" + std::to_string(lea) +
                                   R"(,"nom":"Eau minérale","quantite":2,"present":true,)"
                                   R"("litres":1.5}})")),
            0);
  const Json avec_sac = Json::parse(pont.appeler("preparer_reactions", demande(lieu, "nucleaire")));
  const auto eau = std::ranges::find(avec_sac["objets"], "eau",
                                     [](const Json& o) { return o["genre"].get<std::string>(); });
  ASSERT_NE(eau, avec_sac["objets"].end()) << avec_sac["objets"].dump();
  EXPECT_EQ((*eau)["emplacements"], Json::array({"sac de Léa"}));
  const auto tenir = std::ranges::find(avec_sac["priorites"], "tenir",
                                       [](const Json& p) { return p["cle"].get<std::string>(); });
  ASSERT_NE(tenir, avec_sac["priorites"].end());
  EXPECT_EQ((*tenir)["detail"], "sacs prêts : Léa");

  struct Cas {
    std::int64_t lieu;
    std::string scenario;
    std::string francais;
    std::string anglais;
  };
  for (const Cas& c : std::vector<Cas>{
           {lieu + 100, "xyz", "Scénario inconnu : xyz", "Unknown scenario: xyz"},
           {lieu + 100, "nucleaire", "Lieu d'habitation introuvable.", "Place not found."},
       }) {
    for (const auto& [langue, texte] : {std::pair{"fr", c.francais}, std::pair{"en", c.anglais}}) {
      pont.appeler("definir_langue", Json{{"langue", langue}}.dump());
      EXPECT_EQ(pont.essayer("preparer_reactions", demande(c.lieu, c.scenario)),
                std::make_pair(400, Json(texte).dump()));
    }
  }
  EXPECT_EQ(pont.arreter(), 0);
}

}  // namespace
}  // namespace kavelo
