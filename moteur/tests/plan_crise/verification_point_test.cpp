#include "plan_crise/verification_point.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan_crise/couches_essai.hpp"

namespace kavelo::moteur {
namespace {

using namespace test_plan_crise;

struct Attendu {
  EtatConstat etat;
  std::string texte;
  std::string cle = "";
};

void attendre(const std::vector<ConstatPlan>& constats, const std::vector<Attendu>& attendus,
              const std::string& cas) {
  ASSERT_EQ(constats.size(), attendus.size()) << cas;
  for (std::size_t i = 0; i < attendus.size(); ++i) {
    EXPECT_EQ(constats[i].etat, attendus[i].etat) << cas << " #" << i;
    EXPECT_EQ(constats[i].texte, attendus[i].texte) << cas << " #" << i;
    EXPECT_EQ(constats[i].cle, attendus[i].cle) << cas << " #" << i;
    EXPECT_FALSE(constats[i].source) << cas;
  }
}

const CataloguePreparation& france() {
  return catalogue_preparation(Territoire::France);
}

class VerificationPoint : public ::testing::Test {
 protected:
  test::DossierTemporaire dossier;
  // The Loire floods from 2 to 3 km north, in two zones of the same name;
  // runoff, unnamed, covers the same ground.
  CouchesRisque couches{
      std::nullopt,
      zones_inondables(dossier, {zone_nord(1, "debordement", "La Loire", 2, 3, "a"),
                                 zone_nord(2, "debordement", "La Loire", 2, 3, "b"),
                                 zone_nord(3, "ruissellement", "", 2, 3, "c")}),
      {}};
};

TEST_F(VerificationPoint, UnPointEnZoneInondableEstMenaceEtGardeChaqueCause) {
  const auto v = verifier_point("inondation", kMaison, nord(2.5), couches, france());
  attendre(v.constats,
           {{EtatConstat::Menace,
             "Dans une zone inondable de la carte : débordement de cours d'eau (La Loire), "
             "ruissellement",
             "point-inondable"},
            {EtatConstat::Inconnu,
             "Relief absent : la hauteur du point n'est pas comparée à celle du lieu"}},
           "zone");
  EXPECT_EQ(v.constats[0].valeurs.dump(), R"({"causes":[{"genre":"debordement","nom":"La Loire"},)"
                                          R"({"genre":"debordement","nom":"La Loire"},)"
                                          R"({"genre":"ruissellement","nom":""}]})");
  EXPECT_FALSE(v.denivele_m);

  // Without the home's position the height is not compared, and nothing is said of it.
  attendre(verifier_point("inondation", std::nullopt, nord(5), couches, france()).constats,
           {{EtatConstat::Sur, "Hors des surfaces inondables de la carte (Géorisques)"}},
           "sans lieu");
  // A missing zone lookup is said, and the height is still checked.
  couches.zones = {};
  couches.altitude = altitudes({{0, 100}, {5000, 130}});
  const auto sans_carte = verifier_point("barrage", kMaison, nord(5), couches,
                                         catalogue_preparation(Territoire::RoyaumeUni));
  attendre(sans_carte.constats,
           {{EtatConstat::Inconnu, "Flood zone map missing: place not checked"},
            {EtatConstat::Sur, "30 m higher than home"}},
           "sans carte");
  EXPECT_EQ(sans_carte.denivele_m, 30);
  // Other scenarios check nothing, but the height difference is still given.
  const auto chaleur = verifier_point("chaleur", kMaison, nord(5), couches, france());
  EXPECT_TRUE(chaleur.constats.empty());
  EXPECT_EQ(chaleur.denivele_m, 30);
}

TEST_F(VerificationPoint, LaHauteurSeCompareAvecCinqMetresDeMarge) {
  struct Cas {
    std::string scenario;
    double denivele;
    Territoire territoire;
    Attendu attendu;
    std::string valeurs = "null";
  };
  for (const Cas& c : {
           Cas{"inondation",
               5,
               Territoire::France,
               {EtatConstat::Info, "À peu près à la même hauteur que le lieu"}},
           Cas{"inondation",
               -5,
               Territoire::France,
               {EtatConstat::Info, "À peu près à la même hauteur que le lieu"}},
           Cas{"inondation",
               5.01,
               Territoire::France,
               {EtatConstat::Sur, "5 m plus haut que le lieu"}},
           Cas{"barrage",
               5,
               Territoire::France,
               {EtatConstat::Menace, "À la même hauteur que le lieu : ce n'est pas un point haut",
                "point-meme-hauteur"}},
           Cas{"submersion",
               -12,
               Territoire::France,
               {EtatConstat::Menace, "12 m plus bas que le lieu : ce n'est pas un point haut",
                "point-plus-bas"},
               R"({"denivele_m":12.0})"},
           Cas{"submersion",
               -0.5,
               Territoire::EtatsUnis,
               {EtatConstat::Menace, "About the same height as home: this is not high ground",
                "point-meme-hauteur"}},
           Cas{"inondation",
               12,
               Territoire::RoyaumeUni,
               {EtatConstat::Sur, "12 m higher than home"}},
           Cas{"inondation",
               -12,
               Territoire::EtatsUnis,
               {EtatConstat::Menace, "39 ft (12 m) lower than home: this is not high ground",
                "point-plus-bas"},
               R"({"denivele_m":12.0})"},
       }) {
    couches.altitude = altitudes({{0, 100}, {5000, 100 + c.denivele}});
    const auto v =
        verifier_point(c.scenario, kMaison, nord(5), couches, catalogue_preparation(c.territoire));
    ASSERT_EQ(v.constats.size(), 2u) << c.scenario << c.denivele;
    attendre({v.constats[1]}, {c.attendu}, c.scenario + " " + std::to_string(c.denivele));
    EXPECT_EQ(v.constats[1].valeurs.dump(), c.valeurs);
  }
  // A point outside the installed elevation data gives no height finding.
  couches.altitude = altitudes({{0, 100}});
  EXPECT_EQ(verifier_point("inondation", kMaison, nord(5), couches, france()).constats.size(), 1u);
}

TEST_F(VerificationPoint, LesSitesDangereuxSeMesurentDepuisLePointEtLeLieu) {
  struct Cas {
    std::string scenario;
    double point_km;
    std::optional<SiteRisque> site;
    Territoire territoire;
    Attendu attendu;
  };
  for (const Cas& c : {
           Cas{"nucleaire",
               0,
               site_au_nord("nucleaire", 4, "Centrale", 5),
               Territoire::France,
               {EtatConstat::Menace, "Dans le plan particulier d'intervention de Centrale (4,0 km)",
                "point-zone-nucleaire"}},
           Cas{"nucleaire",
               0,
               site_au_nord("nucleaire", 6, "Centrale", 5),
               Territoire::France,
               {EtatConstat::Sur,
                "Hors des plans particuliers d'intervention des installations nucléaires connues"}},
           Cas{"nucleaire",
               0,
               site_au_nord("nucleaire", 12),
               Territoire::EtatsUnis,
               {EtatConstat::Menace,
                "Inside the emergency planning zone of the nuclear power plant (7.5 mi (12 km))",
                "point-zone-nucleaire"}},
           Cas{"nucleaire",
               0,
               std::nullopt,
               Territoire::France,
               {EtatConstat::Inconnu, "Sites à risque de la carte absents : point non vérifié"}},
           Cas{"industriel",
               5,
               site_au_nord("seveso", 2, "Usine"),
               Territoire::France,
               {EtatConstat::Info, "Le site Seveso « Usine » à 3,0 km"}},
           Cas{"industriel",
               2,
               site_au_nord("seveso", 5, "Usine"),
               Territoire::France,
               {EtatConstat::Menace,
                "Plus près de le site Seveso « Usine » que le lieu (3,0 km contre 5,0 km)",
                "point-plus-pres-site"}},
           Cas{"industriel",
               0,
               site_au_nord("industriel", 10),
               Territoire::RoyaumeUni,
               {EtatConstat::Info, "The COMAH site, 6.2 mi (10 km) away"}},
           Cas{"industriel",
               0,
               site_au_nord("seveso", 10.01),
               Territoire::France,
               {EtatConstat::Sur, "Aucun site Seveso connu à moins de 10 km"}},
           Cas{"industriel",
               0,
               site_au_nord("nucleaire", 1),
               Territoire::EtatsUnis,
               {EtatConstat::Sur, "No known hazardous industrial site within 6.2 mi (10 km)"}},
           Cas{"industriel",
               0,
               std::nullopt,
               Territoire::RoyaumeUni,
               {EtatConstat::Inconnu, "Hazard sites of the map missing: place not checked"}},
       }) {
    couches.sites = c.site ? std::optional(std::vector{*c.site}) : std::nullopt;
    const auto v = verifier_point(c.scenario, kMaison, nord(c.point_km), couches,
                                  catalogue_preparation(c.territoire));
    attendre(v.constats, {c.attendu}, c.attendu.texte);
  }
  couches.sites = std::vector{site_au_nord("seveso", 5, "Usine")};
  const auto v = verifier_point("industriel", kMaison, nord(2), couches, france());
  ASSERT_EQ(v.constats.size(), 1u);
  const Json& valeurs = v.constats[0].valeurs;
  EXPECT_EQ(valeurs["site"].dump(), R"({"genre":"seveso","nom":"Usine"})");
  EXPECT_NEAR(valeurs["distance_km"].get<double>(), 3, 1e-9);
  EXPECT_NEAR(valeurs["distance_lieu_km"].get<double>(), 5, 1e-9);
}

TEST_F(VerificationPoint, UnPointSansElementDeCarteNEstQuInconnu) {
  RendezVousVue rv;
  rv.rendez_vous.id = 7;
  rv.rendez_vous.nom = "Gymnase";
  rv.rendez_vous.niveau = "quartier";
  rv.libelle_niveau = "Quartier";
  rv.accueil = "Jeanne";
  auto p = analyser_point_rendez_vous(rv, "inondation", kMaison, couches, france());
  attendre(p.constats,
           {{EtatConstat::Inconnu,
             "Position inconnue : reliez ce point à un élément de la carte pour le vérifier"}},
           "sans élément");
  EXPECT_FALSE(p.distance_km);
  EXPECT_FALSE(p.menace);
  EXPECT_EQ(p.accueil, "Jeanne");

  rv.element = ElementRendezVous{"Gymnase", "point", nord(2.5)};
  p = analyser_point_rendez_vous(rv, "inondation", kMaison, couches, france());
  EXPECT_TRUE(p.menace);
  ASSERT_TRUE(p.distance_km);
  EXPECT_NEAR(*p.distance_km, 2.5, 1e-9);
  EXPECT_EQ(p.position, nord(2.5));
}

}  // namespace
}  // namespace kavelo::moteur
