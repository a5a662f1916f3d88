#include "plan_crise/analyse_plan.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kavelo::moteur {
namespace {

std::vector<ReponsePlan> reponses(Territoire territoire, std::string_view scenario,
                                  std::vector<std::string> textes = {}) {
  std::vector<ReponsePlan> r;
  const auto questions = questionnaire_plan(territoire).value();
  for (const QuestionPlan& q : questions) {
    if (q.scenario != scenario) continue;
    r.push_back({q, r.size() < textes.size() ? textes[r.size()] : ""});
  }
  return r;
}

TEST(AvancementPlan, LesSectionsDuGuideEtLesQuestionsComptent) {
  struct Cas {
    Territoire territoire;
    std::string scenario;
    PlanCrise plan;
    std::vector<std::string> reponses;
    std::uint64_t faits;
    std::uint64_t total;
  };
  const Cas cas[] = {
      {Territoire::France, "socle", {}, {}, 0, 14},
      {Territoire::France, "inondation", {}, {}, 0, 10},
      {Territoire::France,
       "pandemie",
       {1, "pandemie", "Cave", 3, 4, 5, 6, "voiture", ""},
       {"x"},
       1,
       3},
      {Territoire::France, "tempete", {1, "tempete", " \t "}, {"   "}, 0, 4},
      {Territoire::France,
       "inondation",
       {1, "inondation", "Étage", 3, {}, 5, {}, "pied", ""},
       {"a", "", " ", "b"},
       6,
       10},
      // A way of moving made of spaces counts as chosen.
      {Territoire::France, "seisme", {1, "seisme", "", 3, 4, 5, 6, " ", ""}, {}, 5, 10},
      {Territoire::RoyaumeUni, "industriel", {}, {}, 0, 3},
      {Territoire::RoyaumeUni, "secheresse", {}, {"oui", "non"}, 2, 2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(code_territoire(c.territoire)) + " " + c.scenario);
    const GuideTexte* guide = guide_texte(c.territoire, c.scenario).value();
    ASSERT_NE(guide, nullptr);
    const auto a =
        compter_plan_rempli(*guide, c.plan, reponses(c.territoire, c.scenario, c.reponses));
    EXPECT_EQ(a.faits, c.faits);
    EXPECT_EQ(a.total, c.total);
  }
}

TEST(AnalysePlanJson, UnConstatNeDonneCleEtValeursQueSIlEnA) {
  EcrivainJson json;
  json.debut_objet();
  ecrire_json_constats(
      json, "constats",
      {{EtatConstat::Info, "À vérifier", std::nullopt, "", nullptr},
       {EtatConstat::Menace, "Dans une zone", ReferenceSource{"d", "L", 26, {}}, "point-inondable",
        Json{{"causes", Json::array({Json{{"genre", "debordement"}, {"nom", ""}}})}}}});
  json.fin_objet();
  EXPECT_EQ(json.sortie(),
            R"({"constats":[{"etat":"info","texte":"À vérifier","source":null},)"
            R"({"etat":"menace","texte":"Dans une zone","source":{"document":"d","libelle":"L",)"
            R"("page":26,"article":null},"cle":"point-inondable",)"
            R"("valeurs":{"causes":[{"genre":"debordement","nom":""}]}}]})");
}

TEST(AnalysePlanJson, UnPointSansPositionEcritNull) {
  EcrivainJson json;
  json.debut_objet();
  PointAnalyse p;
  p.id = 4;
  p.nom = "Gymnase";
  p.niveau = "quartier";
  p.libelle_niveau = "Hors du quartier";
  ecrire_json_points_plan(json, {p});
  ItineraireAnalyse i;
  i.id = 9;
  i.nom = "Colline";
  i.longueur_km = 2.5;
  i.arrivee = Position{1.5, 45.25};
  i.menace = true;
  ecrire_json_itineraires_plan(json, {i});
  json.fin_objet();
  EXPECT_EQ(json.sortie(),
            R"({"points":[{"id":4,"nom":"Gymnase","niveau":"quartier","libelle_niveau":"Hors du )"
            R"(quartier","position":null,"distance_km":null,"denivele_m":null,"accueil":null,)"
            R"("trajet_fait_le":null,"constats":[],"menace":false}],"itineraires":[{"id":9,)"
            R"("nom":"Colline","resume":"","longueur_km":2.5,"arrivee":[1.5,45.25],"constats":[],)"
            R"("menace":true}]})");
}

}  // namespace
}  // namespace kavelo::moteur
