#include "plan_crise/verification_itineraire.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan_crise/couches_essai.hpp"

namespace kavelo::moteur {
namespace {

using namespace test_plan_crise;

// A track along the meridian through the given distances north of the home.
ElementCarte trace(const std::vector<double>& kms) {
  std::string coords;
  for (double km : kms) {
    if (!coords.empty()) coords += ',';
    std::string c = coordonnees(nord(km));
    c.insert(c.size() - 1, ",250");  // an altitude, ignored
    coords += c;
  }
  ElementCarte e;
  e.id = 4;
  e.genre = "trace";
  e.nom = "Par la colline";
  e.notes = "Sentier";
  e.geometrie = R"({"type":"LineString","coordinates":[)" + coords + "]}";
  return e;
}

std::vector<std::pair<EtatConstat, std::string>> constats(const ItineraireAnalyse& r) {
  std::vector<std::pair<EtatConstat, std::string>> c;
  for (const ConstatPlan& f : r.constats) c.emplace_back(f.etat, f.texte);
  return c;
}

using Liste = std::vector<std::pair<EtatConstat, std::string>>;

class VerificationItineraire : public ::testing::Test {
 protected:
  test::DossierTemporaire dossier;
  // Flooded from 2 to 3 km north (the Loire) and from 5 to 6 km (runoff).
  CouchesRisque couches{std::nullopt,
                        zones_inondables(dossier, {zone_nord(1, "debordement", "La Loire", 2, 3),
                                                   zone_nord(2, "ruissellement", "", 5, 6)}),
                        {}};
  const CataloguePreparation& france = catalogue_preparation(Territoire::France);

  ItineraireAnalyse analyser(const std::vector<double>& kms,
                             std::string_view scenario = "inondation",
                             std::optional<Position> lieu = kMaison) {
    return analyser_itineraire(trace(kms), scenario, lieu, couches, france);
  }
};

TEST_F(VerificationItineraire, UnTraceSansPointNEstQueVide) {
  for (const std::string geometrie :
       {"pas du json", R"({"type":"LineString"})", R"({"coordinates":[]})", R"([[2,45],[2,46]])"}) {
    ElementCarte e = trace({0});
    e.geometrie = geometrie;
    const auto r = analyser_itineraire(e, "inondation", kMaison, couches, france);
    EXPECT_EQ(constats(r), (Liste{{EtatConstat::Inconnu, "Tracé vide"}})) << geometrie;
    EXPECT_EQ(r.longueur_km, 0);
    EXPECT_FALSE(r.arrivee);
    EXPECT_FALSE(r.menace);
  }
}

TEST_F(VerificationItineraire, LaTraverseeDUneZoneSeCompteEnYEntrant) {
  struct Cas {
    std::vector<double> kms;
    Liste attendu;
  };
  for (const Cas& c : {
           // One point in a zone is looked at twice, and never crosses.
           Cas{{2.5},
               {{EtatConstat::Info, "Part à 2,5 km du lieu"},
                {EtatConstat::Sur, "Ne traverse aucune surface inondable de la carte"}}},
           Cas{{0, 1, 2.5},
               {{EtatConstat::Menace,
                 "Traverse une zone inondable de la carte : débordement de cours "
                 "d'eau (La Loire)"}}},
           // Starting in a zone and leaving it is not a crossing.
           Cas{{2.5, 3.5, 4},
               {{EtatConstat::Info, "Part à 2,5 km du lieu"},
                {EtatConstat::Sur, "Ne traverse aucune surface inondable de la carte"}}},
           // Leaving and entering again reports the zones found on the way back in.
           Cas{{2.5, 4, 5.5},
               {{EtatConstat::Info, "Part à 2,5 km du lieu"},
                {EtatConstat::Menace, "Traverse une zone inondable de la carte : ruissellement"}}},
           Cas{{1, 1.9}, {{EtatConstat::Sur, "Ne traverse aucune surface inondable de la carte"}}},
       }) {
    EXPECT_EQ(constats(analyser(c.kms)), c.attendu) << c.kms.size() << " " << c.kms.front();
  }
  const auto r = analyser({2.5});
  EXPECT_EQ(r.longueur_km, 0);
  ASSERT_TRUE(r.arrivee);
  EXPECT_NEAR(r.arrivee->latitude, nord(2.5).latitude, 1e-9);

  const auto long_ = analyser({0, 1, 1.5});
  EXPECT_NEAR(long_.longueur_km, 1.5, 1e-9);
  EXPECT_EQ(long_.resume, "Sentier");
  EXPECT_TRUE(long_.menace == false);

  couches.zones = {};
  EXPECT_EQ(
      constats(analyser({0, 1})),
      (Liste{{EtatConstat::Inconnu, "Carte des zones inondables absente : tracé non vérifié"}}));
  EXPECT_EQ(constats(analyser_itineraire(trace({0, 1}), "submersion", kMaison, couches,
                                         catalogue_preparation(Territoire::RoyaumeUni))),
            (Liste{{EtatConstat::Inconnu, "Flood zone map missing: route not checked"}}));
}

TEST_F(VerificationItineraire, UneCrueAppelleUneMonteeDePlusDeCinqMetres) {
  couches.altitude = altitudes({{0, 100}, {1000, 105}, {1500, 106}});
  EXPECT_EQ(constats(analyser({0, 1}, "submersion")),
            (Liste{{EtatConstat::Sur, "Ne traverse aucune surface inondable de la carte"},
                   {EtatConstat::Menace,
                    "Ne monte pas : l'arrivée n'est pas plus haute que le départ"}}));
  EXPECT_EQ(constats(analyser({0, 1.5}, "barrage")).back(),
            std::pair(EtatConstat::Sur, std::string("Monte de 6 m entre le départ et l'arrivée")));
  EXPECT_EQ(constats(analyser_itineraire(trace({0, 1.5}), "barrage", kMaison, couches,
                                         catalogue_preparation(Territoire::EtatsUnis)))
                .back()
                .second,
            "Climbs 20 ft (6 m) from start to end");
  // No climb for a river flood, nor when an end has no altitude.
  EXPECT_EQ(constats(analyser({0, 1}, "inondation")).size(), 1u);
  EXPECT_EQ(constats(analyser({0, 0.5}, "barrage")).size(), 1u);
}

TEST_F(VerificationItineraire, UnItinerairePeutSeRapprocherDesSitesDuLieu) {
  couches.sites = std::vector{site_au_nord("seveso", 8, "Usine"), site_au_nord("industriel", -9),
                              site_au_nord("seveso", 30, "Loin")};
  EXPECT_EQ(
      constats(analyser_itineraire(trace({0, -0.9}), "industriel", kMaison, couches, france)),
      (Liste{{EtatConstat::Sur, "S'éloigne de le site Seveso « Usine » : arrivée à 8,9 km"},
             {EtatConstat::Menace, "Ne s'éloigne pas de le site Seveso : arrivée à 8,1 km"}}));
  EXPECT_EQ(
      constats(analyser_itineraire(trace({0, -2}), "industriel", kMaison, couches, france)).back(),
      std::pair(
          EtatConstat::Menace,
          std::string("Se rapproche de le site Seveso : passe à 7,0 km, contre 9,0 km au lieu")));
  // 0.9 km closer at the nearest sample is not coming closer; 1.1 km is.
  EXPECT_EQ(
      constats(analyser_itineraire(trace({0, 0.9, -0.5}), "industriel", kMaison, couches, france))
          .front()
          .second,
      "S'éloigne de le site Seveso « Usine » : arrivée à 8,5 km");
  EXPECT_EQ(constats(analyser_itineraire(trace({0, 1.1, -0.5}), "industriel", kMaison, couches,
                                         catalogue_preparation(Territoire::RoyaumeUni)))
                .front(),
            std::pair(EtatConstat::Menace,
                      std::string("Comes closer to the COMAH site “Usine”: passes 4.3 mi (6.9 km) "
                                  "from it, versus 5 mi (8 km) at home")));
  // Without the home's position, no site is looked at.
  EXPECT_TRUE(analyser({0, 2}, "industriel", std::nullopt).constats.empty());
  couches.sites.reset();
  EXPECT_TRUE(analyser({0, 2}, "industriel").constats.empty());
}

}  // namespace
}  // namespace kavelo::moteur
