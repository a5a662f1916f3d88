// The crisis-plan commands through the bridge, as the page sends them: the
// ways of moving whatever the interface language, the plan argument refused
// with nothing written (a key given twice included), answers to the
// questions, and the reflexes of a scenario.
#include <gtest/gtest.h>

#include "dossier_temporaire.hpp"
#include "json.hpp"
#include "pont_foyer.hpp"

namespace kavelo {
namespace {

using test::id_de;
using test::PontFoyer;

const std::string kLieu =
    R"({"habitation":{"nom":"Maison","role":"principal","commune":"Brive","logement":"maison",)"
    R"("etage":0,"espace_refuge":false,"chauffage_combustion":false,"groupe_electrogene":false,)"
    R"("expositions":[],"notes":""}})";

// The refusal's text; the test fails unless the call was refused.
std::string refus(PontFoyer& pont, const std::string& nom, const std::string& corps) {
  const auto [statut, corps_reponse] = pont.essayer(nom, corps, "application/json");
  EXPECT_EQ(statut, 400) << nom << " " << corps << ": " << corps_reponse;
  return statut == 400 ? Json::parse(corps_reponse).get<std::string>() : corps_reponse;
}

TEST(PontPlanCrise, LesCommandesRefusentSansRienEcrire) {
  test::DossierTemporaire racine;
  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret()) << "the bridge did not print its first line";

  const std::string catalogue =
      R"({"deplacements":[{"id":"pied","libelle":"À pied"},{"id":"velo","libelle":"À vélo"},)"
      R"({"id":"voiture","libelle":"En voiture"}]})";
  EXPECT_EQ(pont.appeler("catalogue_plans_crise", "{}"), catalogue);
  pont.appeler("definir_langue", R"({"langue":"en"})");
  EXPECT_EQ(pont.appeler("catalogue_plans_crise", "{}"), catalogue);
  pont.appeler("definir_langue", R"({"langue":"fr"})");

  const std::int64_t lieu = id_de(pont.appeler("enregistrer_habitation", kLieu));
  const std::string h = std::to_string(lieu);
  const std::string prefixe = "invalid args `plan` for command `enregistrer_plan_crise`: ";
  struct Cas {
    std::string plan;
    std::string message;
  };
  const Cas cas[] = {
      {R"({"habitation_id":999,"scenario":"inondation "})", "Scénario inconnu : inondation "},
      {R"({"habitation_id":)" + h + R"(,"scenario":"inondation","deplacement":"Voiture"})",
       "Façon de se déplacer inconnue : Voiture"},
      {R"({"habitation_id":)" + h +
           R"(,"scenario":"inondation","destination_id":5,"itineraire_id":77})",
       "Point de convergence introuvable."},
      {R"({"habitation_id":)" + h + R"(,"scenario":"inondation","itineraire_id":77})",
       "élément de carte 77 introuvable"},
      {R"({"habitation_id":)" + h + R"(,"scenario":"inondation","abri":null})",
       prefixe + "invalid type: null, expected a string"},
      {R"({"habitation_id":)" + h + R"(,"scenario":"inondation","destination_id":3.0})",
       prefixe + "invalid type: floating point `3.0`, expected i64"},
      {R"({"habitation_id":)" + h + R"(,"scenario":"inondation","abri":"a","abri":"b"})",
       prefixe + "duplicate field `abri`"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(refus(pont, "enregistrer_plan_crise", R"({"plan":)" + c.plan + "}"), c.message)
        << c.plan;
  }
  EXPECT_EQ(pont.appeler(
                "enregistrer_plan_crise",
                R"({"plan":[)" + h + R"(,"inondation"," Cave ",null,null,null,null,"pied",""]})"),
            "null");

  EXPECT_EQ(refus(pont, "repondre_plan_crise",
                  R"({"habitationId":999,"scenario":"socle","cle":"xyz","reponse":"x"})"),
            "Question inconnue : socle/xyz");
  pont.appeler("definir_langue", R"({"langue":"en"})");
  EXPECT_EQ(refus(pont, "repondre_plan_crise",
                  R"({"habitationId":999,"scenario":"socle","cle":"xyz","reponse":"x"})"),
            "Unknown question: socle/xyz");
  EXPECT_EQ(pont.appeler("repondre_plan_crise", R"({"habitationId":)" + h +
                                                    R"(,"scenario":"socle","cle":"transport",)"
                                                    R"("reponse":"  À pied, sacs au dos  "})"),
            "null");

  const Json reflexes = Json::parse(pont.appeler("reflexes", R"({"scenario":"inondation"})"));
  EXPECT_EQ(reflexes["consignes"].size() + reflexes["ecartees"].size(), 24u);
  EXPECT_EQ(pont.arreter(), 0);
}

}  // namespace
}  // namespace kavelo
