// Upkeep and the car log through the bridge, across a restart: a boiler
// service with its note and certificate, a car's readings and chosen
// interval, read back the same, and the certificate nowhere in the clear.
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

constexpr std::string_view kMarque = "ATTESTATION-CHAUDIERE-Q7";

TEST(PontEntretien, GesturesCertificateAndCarLogSurviveARestartAndStayEncrypted) {
  test::DossierTemporaire racine;
  std::string attestation = "\xFF\xD8\xFF\xE0";
  attestation += kMarque;
  attestation.append(3000, 'a');
  std::int64_t lieu = 0, voiture = 0, geste = 0;
  std::string faits, suivi;
  {
    PontFoyer pont(racine.chemin());
    ASSERT_TRUE(pont.pret()) << "the bridge did not print its first line";
    const Json place = {{"nom", "Maison"},
                        {"role", "principal"},
                        {"commune", "Brive"},
                        {"expositions", Json::array()},
                        {"notes", ""},
                        {"logement", "maison"},
                        {"etage", 0},
                        {"espace_refuge", false},
                        {"chauffage_combustion", false},
                        {"chaudiere", "gaz"},
                        {"groupe_electrogene", false},
                        {"pieces", Json::array()}};
    lieu = id_de(pont.appeler("enregistrer_habitation", Json{{"habitation", place}}.dump()));
    ASSERT_GT(lieu, 0);
    const Json plan =
        Json::parse(pont.appeler("plan_entretien", Json{{"habitationId", lieu}}.dump()));
    ASSERT_EQ(plan.size(), 1u);
    EXPECT_EQ(plan[0]["geste"], "chaudiere");

    geste =
        id_de(pont.appeler("noter_entretien", Json{{"entretien",
                                                    {{"habitation_id", lieu},
                                                     {"geste", "chaudiere"},
                                                     {"le", "2024-02-29"},
                                                     {"note", "Contrôlé par Chauffage Dupuis"}}}}
                                                  .dump()));
    ASSERT_GT(geste, 0);
    EXPECT_EQ(pont.appeler("joindre_attestation", attestation, "application/octet-stream",
                           {{"entretien-id", std::to_string(geste)}}),
              "null");

    voiture = id_de(pont.appeler(
        "enregistrer_objet",
        Json{{"objet", {{"habitation_id", lieu}, {"genre", "voiture"}, {"nom", "Clio"}}}}.dump()));
    ASSERT_GT(voiture, 0);
    for (const auto& [le, km] : {std::pair{"2024-01-10", 40000}, std::pair{"2024-07-28", 46000}}) {
      EXPECT_GT(id_de(pont.appeler("noter_releve_km",
                                   Json{{"objetId", voiture}, {"le", le}, {"km", km}}.dump())),
                0);
    }
    EXPECT_EQ(pont.appeler("regler_vidange_km", Json{{"objetId", voiture}, {"km", 20000}}.dump()),
              "null");
    faits = pont.appeler("entretiens_faits", Json{{"habitationId", lieu}}.dump());
    suivi = pont.appeler("suivi_voiture", Json{{"objetId", voiture}}.dump());
    EXPECT_EQ(pont.arreter(), 0);
  }

  for (const auto& entree : fs::recursive_directory_iterator(racine.chemin())) {
    if (!entree.is_regular_file()) continue;
    EXPECT_EQ(test::lire(entree.path()).find(kMarque), std::string::npos) << entree.path();
  }

  PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  EXPECT_EQ(pont.appeler("entretiens_faits", Json{{"habitationId", lieu}}.dump()), faits);
  const Json liste = Json::parse(faits);
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(liste[0]["note"], "Contrôlé par Chauffage Dupuis");
  EXPECT_EQ(liste[0]["attestation"], true);
  EXPECT_EQ(pont.appeler("attestation_entretien", Json{{"entretienId", geste}}.dump()),
            attestation);
  EXPECT_EQ(pont.appeler("suivi_voiture", Json{{"objetId", voiture}}.dump()), suivi);
  const Json s = Json::parse(suivi);
  EXPECT_EQ(s["km"], 46000);
  EXPECT_EQ(s["km_par_an"], 10958);
  EXPECT_EQ(s["vidange_km"], 20000);
  EXPECT_EQ(s["vidange_km_choisi"], true);
  EXPECT_EQ(s["releves"].size(), 2u);
  const Json plan =
      Json::parse(pont.appeler("plan_entretien", Json{{"habitationId", lieu}}.dump()));
  EXPECT_EQ(plan[0]["dernier_le"], "2024-02-29");
  EXPECT_EQ(plan[0]["prochain_le"], "2025-02-28");
  EXPECT_EQ(pont.arreter(), 0);
}

}  // namespace
}  // namespace kavelo
