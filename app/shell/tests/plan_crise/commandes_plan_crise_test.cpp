// The crisis-plan commands as the page calls them, on a real encrypted
// household database: the plan argument read strictly, the refusals in both
// languages, the answers to the questions, and the reflexes.

#include <gtest/gtest.h>

#include "base/reglages.hpp"
#include "commandes_foyer_essai.hpp"
#include "langue.hpp"
#include "plan_crise/commandes_plan_crise.hpp"

namespace kavelo::app {
namespace {

using moteur::Base;
using test::CommandesFoyer;

class CommandesPlansCrise : public CommandesFoyer {
 protected:
  std::int64_t lieu = ligne("INSERT INTO habitations (nom, role) VALUES ('Maison', 'principal')");

  std::int64_t ligne(std::string sql) {
    return foyer
        .ecrire([&](Base& b) -> Resultat<std::int64_t> {
          KAVELO_ESSAYER(b.executer(sql));
          return b.dernier_id();
        })
        .value();
  }
  std::string enregistrer(const Json& plan) {
    return texte(appeler(enregistrer_plan_crise, "enregistrer_plan_crise", Json{{"plan", plan}}));
  }
  std::string repondre(std::int64_t id, std::string scenario, std::string cle,
                       std::string reponse) {
    return texte(appeler(
        repondre_plan_crise, "repondre_plan_crise",
        Json{{"habitationId", id}, {"scenario", scenario}, {"cle", cle}, {"reponse", reponse}}));
  }
  std::int64_t compte(std::string sql) {
    return foyer.lire([&](Base& b) { return b.entier(sql); }).value().value_or(-1);
  }
  void territoire(std::string_view code) {
    ASSERT_TRUE(
        foyer.ecrire([&](Base& b) { return moteur::ecrire_reglage(b, "territoire", code); }));
  }
};

TEST_F(CommandesPlansCrise, LeCatalogueResteEnFrancais) {
  const std::string attendu =
      R"({"deplacements":[{"id":"pied","libelle":"À pied"},{"id":"velo","libelle":"À vélo"},)"
      R"({"id":"voiture","libelle":"En voiture"}]})";
  for (std::string_view langue : {"fr", "en"}) {
    choisir_langue(langue);
    std::optional<Reponse> reponse;
    RequetePage r;
    r.nom = "catalogue_plans_crise";
    r.canal = CanalReponse([&](Reponse rep) { reponse = std::move(rep); });
    catalogue_plans_crise(std::move(r));
    ASSERT_TRUE(reponse);
    EXPECT_EQ(texte(*reponse), attendu);
  }
}

TEST_F(CommandesPlansCrise, LePlanEstLuStrictementEtSesRefusSuiventLaLangue) {
  const std::string prefixe = "REJET: invalid args `plan` for command `enregistrer_plan_crise`: ";
  const Json base_plan{{"habitation_id", lieu}, {"scenario", "inondation"}};
  auto avec = [&](const Json& ajouts) {
    Json p = base_plan;
    for (auto it = ajouts.begin(); it != ajouts.end(); ++it) p[it.key()] = it.value();
    return p;
  };
  EXPECT_EQ(enregistrer(avec({{"abri", nullptr}})),
            prefixe + "invalid type: null, expected a string");
  EXPECT_EQ(enregistrer(avec({{"destination_id", 3.0}})),
            prefixe + "invalid type: floating point `3.0`, expected i64");
  EXPECT_EQ(enregistrer(Json{{"scenario", "socle"}}), prefixe + "missing field `habitation_id`");
  EXPECT_EQ(texte(appeler(enregistrer_plan_crise, "enregistrer_plan_crise")),
            "REJET: invalid args `plan` for command `enregistrer_plan_crise`: command "
            "enregistrer_plan_crise missing required key plan");

  EXPECT_EQ(enregistrer(avec({{"deplacement", "Voiture"}})),
            "REJET: Façon de se déplacer inconnue : Voiture");
  choisir_langue("en");
  EXPECT_EQ(enregistrer(avec({{"scenario", "inondation "}, {"habitation_id", 999}})),
            "REJET: Unknown scenario: inondation ");
  EXPECT_EQ(enregistrer(avec({{"itineraire_id", 77}})), "REJET: map item 77 not found");
  EXPECT_EQ(compte("SELECT count(*) FROM plans_crise"), 0);

  EXPECT_EQ(enregistrer(Json::array({lieu, "inondation", "  Étage  ", nullptr, nullptr, nullptr,
                                     nullptr, "pied", " Clés "})),
            "null");
  EXPECT_EQ(compte("SELECT count(*) FROM plans_crise WHERE abri = 'Étage' AND notes = 'Clés' "
                   "AND deplacement = 'pied'"),
            1);
}

TEST_F(CommandesPlansCrise, LesReponsesSontRogneesEtLaQuestionPasseAvantLeLieu) {
  EXPECT_EQ(repondre(lieu, "socle", "transport", "  À pied, sacs au dos  "), "null");
  EXPECT_EQ(repondre(lieu, "socle", "transport", "À pied"), "null");
  EXPECT_EQ(compte("SELECT count(*) FROM plans_crise_reponses WHERE reponse = 'À pied'"), 1);
  EXPECT_EQ(repondre(lieu, "socle", "transport", "   "), "null");
  EXPECT_EQ(compte("SELECT count(*) FROM plans_crise_reponses"), 0);

  EXPECT_EQ(repondre(999, "socle", "xyz", "x"), "REJET: Question inconnue : socle/xyz");
  choisir_langue("en");
  EXPECT_EQ(repondre(999, "socle", "xyz", "x"), "REJET: Unknown question: socle/xyz");
  EXPECT_EQ(repondre(999, "socle", "transport", "x"), "REJET: Place not found.");
  territoire(" UK ");
  EXPECT_EQ(repondre(lieu, "tornade", "abri", "x"), "REJET: Unknown question: tornade/abri");
  EXPECT_EQ(repondre(lieu, "coupure", "papier", "x"), "null");
  EXPECT_EQ(texte(appeler(repondre_plan_crise, "repondre_plan_crise",
                          Json{{"habitationId", lieu}, {"scenario", "socle"}, {"cle", "x"}})),
            "REJET: invalid args `reponse` for command `repondre_plan_crise`: command "
            "repondre_plan_crise missing required key reponse");
}

TEST_F(CommandesPlansCrise, LesReflexesSeRepartissentSelonLeFoyer) {
  auto reflexes_de = [&](Json corps) {
    return Json::parse(texte(appeler(reflexes, "reflexes", std::move(corps))));
  };
  auto ou_est = [](const Json& r, std::string_view cle) -> std::string {
    for (std::string_view liste : {"consignes", "ecartees"}) {
      for (const Json& l : r[std::string(liste)]) {
        if (l["scenario"] == "socle" && l["cle"] == cle) return std::string(liste);
      }
    }
    return "";
  };
  const Json sans_lieu = reflexes_de(Json{{"scenario", "inondation"}});
  EXPECT_EQ(sans_lieu["consignes"].size() + sans_lieu["ecartees"].size(), 24u);
  EXPECT_EQ(ou_est(sans_lieu, "ascenseur"), "consignes");
  const Json premiere = sans_lieu["consignes"][0];
  EXPECT_EQ(premiere.size(), 6u);
  for (const char* cle : {"scenario", "cle", "phase", "texte", "source", "condition"}) {
    EXPECT_TRUE(premiere.contains(cle)) << cle;
  }
  EXPECT_EQ(
      ou_est(reflexes_de(Json{{"scenario", "inondation"}, {"habitationId", nullptr}}), "ascenseur"),
      "consignes");
  ligne("UPDATE habitations SET logement = 'maison'");
  EXPECT_EQ(
      ou_est(reflexes_de(Json{{"scenario", "inondation"}, {"habitationId", lieu}}), "ascenseur"),
      "ecartees");
  const Json inconnu = reflexes_de(Json{{"scenario", "xyz"}});
  EXPECT_EQ(inconnu["consignes"].size() + inconnu["ecartees"].size(), 18u);
  EXPECT_TRUE(texte(appeler(reflexes, "reflexes", Json{{"scenario", 3}}))
                  .starts_with("REJET: invalid args `scenario` for command `reflexes`"));
}

}  // namespace
}  // namespace kavelo::app
