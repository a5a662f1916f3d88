#include "plan_crise/analyse_plans_lieu.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lieux/taches.hpp"
#include "plan_crise/couches_essai.hpp"
#include "plan_familial/plan_essai.hpp"

namespace kavelo::moteur {
namespace {

using namespace test_plan_crise;
using test_foyer::refus_de;
using test_foyer::valeur;

class AnalysePlansLieu : public test_foyer::PlanEssai {
 protected:
  std::int64_t lieu = habitation("Maison");

  void choisir(std::string_view scenario) {
    ASSERT_TRUE(activer_scenario_habitation(base, lieu, scenario));
  }
  void placer_lieu() {
    sql("UPDATE habitations SET lon = 2.0, lat = 45.0 WHERE id = " + std::to_string(lieu));
  }
  std::string geometrie_point(double km) {
    return R"({"type":"Point","coordinates":)" + coordonnees(nord(km)) + "}";
  }
  // A meeting place `km` north, on the map, tied to `habitation` (none: every place).
  std::int64_t point(std::string_view nom, double km, std::string habitation = "NULL",
                     std::string trajet = "NULL") {
    const std::int64_t element = element_carte("point", nom, geometrie_point(km));
    sql("INSERT INTO plan_rendez_vous (niveau, nom, element_carte_id, habitation_id, "
        "trajet_fait_le) VALUES ('quartier', '" +
        std::string(nom) + "', " + std::to_string(element) + ", " + habitation + ", " + trajet +
        ")");
    return base.dernier_id();
  }
  std::int64_t trace(std::string_view nom, double debut, double fin) {
    return element_carte("trace", nom,
                         R"({"type":"LineString","coordinates":[)" + coordonnees(nord(debut)) +
                             "," + coordonnees(nord(fin)) + "]}");
  }
  void enregistrer(PlanCrise plan) {
    plan.habitation_id = lieu;
    ASSERT_TRUE(enregistrer_plan_crise(base, plan)) << plan.scenario;
  }
  std::vector<std::pair<EtatConstat, std::string>> alertes(const AnalysePlanCrise& a) {
    std::vector<std::pair<EtatConstat, std::string>> c;
    for (const ConstatPlan& f : a.alertes) c.emplace_back(f.etat, f.texte);
    return c;
  }
};

TEST_F(AnalysePlansLieu, LesScenariosChoisisSuiventLeCatalogueAvecLeursGuidesEtLeursComptes) {
  EXPECT_TRUE(valeur(analyser_plans_du_lieu(base, lieu, {})).empty());

  // Chosen out of catalogue order.
  for (auto s : {"pandemie", "tempete", "inondation", "socle"}) choisir(s);
  const auto analyses = valeur(analyser_plans_du_lieu(base, lieu, {}));
  std::vector<std::string> ordre;
  std::vector<std::uint64_t> totaux;
  for (const auto& a : analyses) {
    ordre.emplace_back(a.scenario.id);
    totaux.push_back(a.total);
    EXPECT_EQ(a.faits, 0u) << a.scenario.id;
  }
  EXPECT_EQ(ordre, (std::vector<std::string>{"socle", "inondation", "tempete", "pandemie"}));
  EXPECT_EQ(totaux, (std::vector<std::uint64_t>{14, 10, 4, 3}));

  const AnalysePlanCrise& inondation = analyses[1];
  EXPECT_EQ(inondation.guide->conduite.texte,
            "Rester à l'abri en hauteur ; ne partir que si les autorités ordonnent l'évacuation.");
  EXPECT_EQ(inondation.guide->conduite.source.page, 10);
  EXPECT_EQ(inondation.plan, (PlanCrise{lieu, "inondation", "", {}, {}, {}, {}, "", ""}));
  // No position for the place: said once, for the guides that have meeting places.
  EXPECT_EQ(alertes(inondation), (std::vector<std::pair<EtatConstat, std::string>>{
                                     {EtatConstat::Inconnu,
                                      "Position du lieu inconnue : les points et les itinéraires "
                                      "ne sont pas comparés au lieu."}}));
  EXPECT_TRUE(alertes(analyses[3]).empty());
}

TEST_F(AnalysePlansLieu, UnGuideSansLieuxNiParcoursNeRegardeNiPointsNiItineraires) {
  placer_lieu();
  const std::int64_t gymnase = point("Gymnase", 2);
  const std::int64_t mairie = point("Mairie", 3);
  const std::int64_t route = trace("Route", 0, 2);
  const std::int64_t supprimee = trace("Supprimée", 0, 3);
  choisir("pandemie");
  enregistrer({0, "pandemie", "", gymnase, mairie, route, supprimee, "voiture", ""});
  sql("DELETE FROM elements_carte WHERE id = " + std::to_string(supprimee));
  const auto a = valeur(analyser_plan_du_lieu(base, lieu, "pandemie", {}));
  EXPECT_TRUE(a.points.empty());
  EXPECT_TRUE(a.itineraires.empty());
  // Points never walked, a deleted route, a car: none of it matters here.
  EXPECT_TRUE(a.alertes.empty());
  EXPECT_EQ(a.total, 3u);
}

TEST_F(AnalysePlansLieu, LesAlertesDuPlanSuiventLeurOrdre) {
  placer_lieu();
  const CouchesRisque couches{
      std::nullopt, zones_inondables(dossier, {zone_nord(1, "debordement", "La Loire", 2, 3)}), {}};
  const std::int64_t gymnase = point("Gymnase", 2.5);
  const std::int64_t colline = point("Colline", -4, std::to_string(lieu), "'2026-05-01'");
  const std::int64_t chalet = habitation("Chalet");
  const std::int64_t gare = point("Gare", 1, std::to_string(chalet));
  const std::int64_t vers_gymnase = trace("Vers le gymnase", 0, 1.3);   // ends 1.2 km short
  const std::int64_t vers_colline = trace("Vers la colline", 0, -3.1);  // 0.9 km short
  const std::int64_t supprime = trace("Supprimé", 0, 1);
  using Liste = std::vector<std::pair<EtatConstat, std::string>>;

  enregistrer({0, "inondation", "Étage", gymnase, gymnase, vers_gymnase, supprime, "voiture", ""});
  sql("DELETE FROM elements_carte WHERE id = " + std::to_string(supprime));
  auto a = valeur(analyser_plan_du_lieu(base, lieu, "inondation", couches));
  const auto menace_gymnase = [](std::string choix) {
    return "« Gymnase », point " + choix +
           " : dans une zone inondable de la carte : débordement de cours d'eau (La Loire). "
           "Choisissez un point plus sûr que le lieu pour ce risque.";
  };
  const std::string trajet =
      "Trajet jamais fait jusqu'à « Gymnase » : faites-le au moins une fois avec le foyer.";
  EXPECT_EQ(alertes(a),
            (Liste{
                {EtatConstat::Menace, menace_gymnase("principal")},
                {EtatConstat::Info, trajet},
                {EtatConstat::Menace, menace_gymnase("de secours")},
                {EtatConstat::Info, trajet},
                {EtatConstat::Info,
                 "Le point de secours est le même que le point principal : "
                 "choisissez-en un autre, au cas où le premier serait "
                 "inaccessible."},
                {EtatConstat::Info, "L'itinéraire principal s'arrête à 1,2 km de « Gymnase »."},
                {EtatConstat::Menace, "L'itinéraire de secours a été supprimé de la carte."},
                {EtatConstat::Menace,
                 "Pendant une inondation, ne prenez pas la voiture : une faible "
                 "hauteur d'eau suffit à emporter un véhicule."},
            }));
  ASSERT_EQ(a.alertes.size(), 8u);
  EXPECT_EQ(a.alertes[0].cle, "alerte-point-menace");
  EXPECT_EQ(a.alertes[0].source->page, 26);
  EXPECT_EQ(a.alertes[2].valeurs.dump(),
            R"({"point":"Gymnase","secours":true,"constat":{"cle":"point-inondable","valeurs":)"
            R"({"causes":[{"genre":"debordement","nom":"La Loire"}]}}})");
  EXPECT_EQ(a.alertes[1].source->page, 18);
  EXPECT_FALSE(a.alertes[4].source);
  EXPECT_EQ(a.alertes[7].source->page, 10);
  // The other place's meeting point is left out; the deleted track is gone.
  std::vector<std::int64_t> points, routes;
  for (const auto& p : a.points) points.push_back(p.id);
  for (const auto& r : a.itineraires) routes.push_back(r.id);
  EXPECT_EQ(points, (std::vector<std::int64_t>{gymnase, colline}));
  EXPECT_EQ(routes, (std::vector<std::int64_t>{vers_gymnase, vers_colline}));
  EXPECT_EQ(a.faits, 6u);

  // A point of another place; a backup route without a backup point goes to
  // the main one, and ends close enough; a car written with a capital (the
  // save refuses it, but a row may hold it).
  enregistrer({0, "inondation", "", gare, {}, {}, vers_colline, "", ""});
  sql("UPDATE plans_crise SET deplacement = 'Voiture'");
  a = valeur(analyser_plan_du_lieu(base, lieu, "inondation", couches));
  EXPECT_EQ(alertes(a), (Liste{{EtatConstat::Menace,
                                "Le point principal n'est plus prévu depuis ce "
                                "lieu dans le plan familial."}}));
  enregistrer({0, "inondation", "", colline, {}, vers_gymnase, vers_gymnase, "", ""});
  a = valeur(analyser_plan_du_lieu(base, lieu, "inondation", couches));
  EXPECT_EQ(alertes(a),
            (Liste{{EtatConstat::Info, "L'itinéraire principal s'arrête à 5,3 km de « Colline »."},
                   {EtatConstat::Info, "L'itinéraire de secours s'arrête à 5,3 km de « Colline »."},
                   {EtatConstat::Info,
                    "L'itinéraire de secours est le même que le principal : "
                    "tracez-en un autre, par d'autres routes."}}));
  enregistrer({0, "inondation", "", colline, {}, vers_colline, {}, "", ""});
  EXPECT_TRUE(valeur(analyser_plan_du_lieu(base, lieu, "inondation", couches)).alertes.empty());
}

TEST_F(AnalysePlansLieu, UnScenarioSeVerifieAvantLeLieu) {
  struct Cas {
    std::string scenario;
    std::int64_t habitation;
    std::string message;
  };
  for (const Cas& c : {
           Cas{"tornade", lieu, "Scénario inconnu : tornade"},
           Cas{"Inondation", lieu, "Scénario inconnu : Inondation"},
           Cas{"xyz", 999, "Scénario inconnu : xyz"},
           Cas{"inondation", 999, "Lieu d'habitation introuvable."},
       }) {
    auto a = analyser_plan_du_lieu(base, c.habitation, c.scenario, {});
    ASSERT_FALSE(a) << c.scenario;
    EXPECT_EQ(refus_de(a.error()).francais, c.message);
  }
  // Not chosen for the place, still answered.
  EXPECT_EQ(valeur(analyser_plan_du_lieu(base, lieu, "tempete", {})).total, 4u);
  territoire("us");
  EXPECT_EQ(valeur(analyser_plan_du_lieu(base, lieu, "tornade", {})).scenario.id, "tornade");
  EXPECT_FALSE(analyser_plans_du_lieu(base, 999, {}));
}

}  // namespace
}  // namespace kavelo::moteur
