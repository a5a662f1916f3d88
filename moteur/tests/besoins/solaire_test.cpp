#include "besoins/solaire.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "lecture_record.hpp"

namespace kavelo::moteur {
namespace {

DemandeSolaire demande(std::vector<Appareil> appareils, std::string batterie, double jours,
                       double tension, std::optional<std::string> region,
                       std::optional<std::string> saison) {
  DemandeSolaire d;
  d.appareils = std::move(appareils);
  d.batterie = std::move(batterie);
  d.jours_autonomie = jours;
  d.tension_v = tension;
  d.region = std::move(region);
  d.saison = std::move(saison);
  return d;
}

std::vector<std::string> cles(const std::vector<Hypothese>& h) {
  std::vector<std::string> v;
  for (const Hypothese& x : h) v.push_back(x.cle);
  return v;
}

TEST(Solaire, FranceNordHiver) {
  auto r = dimensionner_solaire(
      demande({{"Frigo", 50, 24, 1, true}}, "plomb", 2, 12, "nord", "hiver"), Territoire::France);
  ASSERT_TRUE(r) << r.error().texte();
  EXPECT_EQ(r->appareils[0].wh_par_jour, 1200);
  EXPECT_EQ(r->energie_appareils_wh, 1200);
  EXPECT_NEAR(r->energie_journaliere_wh, 1333.3333333, 1e-6);
  EXPECT_EQ(r->ensoleillement, 1.63);
  EXPECT_NEAR(r->puissance_crete_w, 1098.80, 0.01);
  EXPECT_NEAR(r->capacite_batterie_wh, 4444.44, 0.01);
  EXPECT_NEAR(r->capacite_batterie_ah, 370.37, 0.01);
  EXPECT_EQ(cles(r->hypotheses), (std::vector<std::string>{"ensoleillement", "rendement-onduleur",
                                                           "rendement-installation",
                                                           "profondeur-plomb"}));
  EXPECT_EQ(r->hypotheses[0].citation, "Décembre : 1,63 kWh/m²/j sur le panneau");
  EXPECT_EQ(r->formules[1],
            "Énergie tirée de la batterie (Wh/j) = appareils en courant continu + appareils en "
            "230 V ÷ rendement de l'onduleur");
  Json j = *r;
  std::vector<std::string> ordre;
  for (auto& [k, v] : j.items()) ordre.push_back(k);
  EXPECT_EQ(ordre, (std::vector<std::string>{"appareils", "energie_appareils_wh",
                                             "energie_journaliere_wh", "ensoleillement",
                                             "puissance_crete_w", "capacite_batterie_wh",
                                             "capacite_batterie_ah", "formules", "hypotheses"}));
}

TEST(Solaire, EtatsUnisArizonaEte) {
  auto r = dimensionner_solaire(demande({{"Lamp", 10, 5, 2, false}, {"TV", 100, 2, 1, true}},
                                        "lithium", 3, 24, "AZ", "ete"),
                                Territoire::EtatsUnis);
  ASSERT_TRUE(r) << r.error().texte();
  EXPECT_EQ(r->appareils[0].wh_par_jour, 100);
  EXPECT_EQ(r->appareils[1].wh_par_jour, 200);
  EXPECT_NEAR(r->energie_journaliere_wh, 322.2222222, 1e-6);
  EXPECT_EQ(r->ensoleillement, 6.65);
  EXPECT_NEAR(r->puissance_crete_w, 67.33, 0.01);
  EXPECT_NEAR(r->capacite_batterie_wh, 1208.33, 0.01);
  EXPECT_NEAR(r->capacite_batterie_ah, 50.35, 0.01);
  EXPECT_EQ(r->formules, formules_solaires_us(true));
  EXPECT_EQ(r->formules[1],
            "Energy drawn from the battery (Wh/day) = DC appliances + 120 V appliances ÷ inverter "
            "efficiency");
  EXPECT_EQ(r->hypotheses[3].cle, "profondeur-lithium");
}

TEST(Solaire, SansChargeOnduleur) {
  const struct {
    std::vector<Appareil> appareils;
  } cas[] = {{{}}, {{{"Box", 20, 0, 1, true}}}};
  for (const auto& c : cas) {
    auto r = dimensionner_solaire(demande(c.appareils, "plomb", 2, 12, "nord", "hiver"),
                                  Territoire::France);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->energie_appareils_wh, 0);
    EXPECT_EQ(r->puissance_crete_w, 0);
    EXPECT_EQ(r->capacite_batterie_ah, 0);
    EXPECT_EQ(cles(r->hypotheses), (std::vector<std::string>{"ensoleillement",
                                                             "rendement-installation",
                                                             "profondeur-plomb"}));
    EXPECT_TRUE(r->formules[1].ends_with("(aucun appareil en 230 V)"));
  }
}

TEST(Solaire, RefusEtLimites) {
  const Appareil lampe{"Lampe", 10, 5, 1, false};
  const std::string fourchette_fr = " : une valeur entre 0 et 1 est attendue (par exemple 0,8).";
  const struct {
    const char* cas;
    Territoire territoire;
    DemandeSolaire d;
    std::string erreur;  // empty: accepted
  } cas[] = {
      {"0 jour", Territoire::France, demande({lampe}, "plomb", 0, 12, "nord", "hiver"), ""},
      {"-1 jour", Territoire::France, demande({lampe}, "plomb", -1, 12, "nord", "hiver"),
       "L'autonomie voulue doit être un nombre de jours positif."},
      {"tension", Territoire::France, demande({lampe}, "plomb", 1, 0, "nord", "hiver"),
       "La tension de la batterie doit être positive."},
      {"appareil avant tension", Territoire::France,
       demande({{"Radio", -1, 2, 1, false}}, "plomb", 1, 0, "nord", "hiver"),
       "« Radio » : puissance, quantité et heures (de 0 à 24) doivent être positives."},
      {"heures", Territoire::EtatsUnis,
       demande({{"Fan", 10, 25, 1, false}}, "plomb", 1, 12, "AZ", "ete"),
       "“Fan”: power, quantity and hours (0 to 24) must be positive."},
      {"NaN", Territoire::France, demande({{"X", NAN, 1, 1, false}}, "plomb", 1, 12, "nord", "ete"),
       "« X » : puissance, quantité et heures (de 0 à 24) doivent être positives."},
      {"débordement", Territoire::France,
       demande({lampe, {"Four", 1e308, 24, 1, false}}, "plomb", 1, 12, "nord", "ete"),
       "« Four » : puissance, quantité et heures (de 0 à 24) doivent être positives."},
      {"Lithium", Territoire::EtatsUnis, demande({lampe}, "Lithium", 1, 12, "AZ", "ete"),
       "Unknown battery type: Lithium"},
      {"sans saison", Territoire::France, demande({lampe}, "plomb", 1, 12, "nord", std::nullopt),
       "Choisissez une région et une saison, ou saisissez l'ensoleillement."},
      {"Royaume-Uni", Territoire::RoyaumeUni, demande({lampe}, "plomb", 1, 12, "nord", "hiver"),
       "Enter the solar irradiance: PVGIS values for places in the UK are not in Kavelo yet."},
      {"Californie", Territoire::EtatsUnis, demande({lampe}, "plomb", 1, 12, "CA", "hiver"),
       "NREL solar irradiance for this state has not been retrieved into Kavelo yet "
       "(scripts/nrel): enter the solar irradiance."},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    auto r = dimensionner_solaire(c.d, c.territoire);
    if (c.erreur.empty()) {
      EXPECT_TRUE(r);
    } else {
      ASSERT_FALSE(r);
      EXPECT_EQ(r.error().texte(), c.erreur);
    }
  }

  // Entered values: irradiance and shares.
  const struct {
    std::optional<double> ensoleillement, profondeur, installation, onduleur;
    Territoire territoire;
    std::string erreur;
  } saisies[] = {
      {12, {}, {}, {}, Territoire::France, ""},
      {0, {}, {}, {}, Territoire::France,
       "L'ensoleillement doit être compris entre 0 et 12 kWh/m² par jour."},
      {12.5, {}, {}, {}, Territoire::EtatsUnis,
       "Solar irradiance must be between 0 and 12 kWh/m² per day."},
      {3, {}, {}, {}, Territoire::RoyaumeUni, ""},
      {{}, 1, {}, {}, Territoire::France, ""},
      {{}, 0, {}, {}, Territoire::France, "Profondeur de décharge" + fourchette_fr},
      {{}, {}, 1.5, {}, Territoire::France, "Rendement de l'installation" + fourchette_fr},
      // Checked even with no appliance on the inverter.
      {{}, {}, {}, 0, Territoire::EtatsUnis,
       "Inverter efficiency: a value between 0 and 1 is expected (for example 0.8)."},
  };
  for (const auto& s : saisies) {
    DemandeSolaire d = demande({lampe}, "plomb", 1, 12, s.territoire == Territoire::France
                                                            ? "nord"
                                                            : "AZ",
                               "hiver");
    d.ensoleillement = s.ensoleillement;
    d.profondeur_decharge = s.profondeur;
    d.rendement_installation = s.installation;
    d.rendement_onduleur = s.onduleur;
    auto r = dimensionner_solaire(d, s.territoire);
    SCOPED_TRACE(s.erreur);
    if (s.erreur.empty()) {
      ASSERT_TRUE(r) << r.error().texte();
      if (s.ensoleillement) {
        EXPECT_EQ(r->hypotheses[0].nature, NatureHypothese::Saisie);
      }
      if (s.territoire == Territoire::RoyaumeUni) {
        EXPECT_EQ(r->formules, formules_solaires_uk(false));
      }
    } else {
      ASSERT_FALSE(r);
      EXPECT_EQ(r.error().texte(), s.erreur);
    }
  }
}

TEST(Solaire, ValeursSaisiesCitentLaValeurProposee) {
  DemandeSolaire fr = demande({{"Frigo", 50, 24, 1, true}}, "plomb", 2, 12, "nord", "hiver");
  fr.rendement_onduleur = 0.85;
  auto r = dimensionner_solaire(fr, Territoire::France);
  ASSERT_TRUE(r);
  const Hypothese& o = r->hypotheses[1];
  EXPECT_EQ(o.valeur, 0.85);
  EXPECT_EQ(o.nature, NatureHypothese::Saisie);
  EXPECT_EQ(o.reference, "valeur saisie");
  EXPECT_EQ(o.remarque, "Valeur proposée par Kavelo : 0,9 (hypothèse de calcul, à sourcer).");

  DemandeSolaire us = demande({{"TV", 100, 2, 1, true}}, "lithium", 3, 24, "AZ", "ete");
  us.rendement_installation = 0.7;
  auto u = dimensionner_solaire(us, Territoire::EtatsUnis);
  ASSERT_TRUE(u);
  EXPECT_EQ(u->hypotheses[2].remarque,
            "Value suggested by Kavelo: 0.67 (JRC, PVGIS 5 user manual, section 6).");
  EXPECT_NEAR(u->puissance_crete_w, 200 / (0.7 * 6.65), 1e-9);
}

TEST(Solaire, FormesTableau) {
  // Arrays read in the command's field order.
  const Json j = Json::parse(
      R"([[["Lamp",10,5,2,false],["TV",100,2]],"AZ","ete",null,3,24,"lithium",0.7,0.85,0.5])");
  auto d = lire_record<DemandeSolaire>(j);
  ASSERT_TRUE(d) << d.error().texte();
  EXPECT_EQ(d->appareils[0].quantite, 2);
  EXPECT_EQ(d->appareils[1].quantite, 1);
  EXPECT_FALSE(d->appareils[1].alternatif);
  EXPECT_EQ(d->region, "AZ");
  EXPECT_EQ(d->jours_autonomie, 3);
  EXPECT_EQ(d->tension_v, 24);
  EXPECT_EQ(d->batterie, "lithium");
  EXPECT_EQ(d->rendement_installation, 0.7);
  EXPECT_EQ(d->rendement_onduleur, 0.85);
  EXPECT_EQ(d->profondeur_decharge, 0.5);
  EXPECT_FALSE(lire_record<DemandeSolaire>(Json::parse(R"({"appareils":[]})")));
}

}  // namespace
}  // namespace kavelo::moteur
