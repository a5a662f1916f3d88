#include "reactions/priorites_fiche.hpp"

#include <gtest/gtest.h>

#include <deque>

namespace kavelo::moteur {
namespace {

constexpr Redaction kFrancais{false};
constexpr Redaction kAnglais{true};

struct PlanEssai {
  GuideTexte guide;
  AnalysePlanCrise analyse;
  PlanEssai() { analyse.guide = &guide; }
};

std::optional<PrioriteReaction> surete(const PlanEssai& p, Depart depart, Redaction r = kFrancais,
                                       std::optional<std::string> deplacement = std::nullopt,
                                       std::vector<std::string> besoins = {}) {
  std::vector<PrioriteReaction> liste;
  ajouter_priorite_surete(liste, r, depart, p.analyse, deplacement, besoins);
  if (liste.empty()) return std::nullopt;
  EXPECT_EQ(liste[0].cle, "surete");
  return liste[0];
}

TEST(PrioritesFiche, LeavingSafelyNamesThePlannedPointRouteAndTravel) {
  PlanEssai p;
  p.guide.lieux = ConseilGuide{"Rejoindre un lieu en hauteur.", {}};
  p.analyse.points = {{.id = 4, .nom = "Gymnase"}, {.id = 5, .nom = "Mairie"}};
  p.analyse.itineraires = {{.id = 9, .nom = "Route haute"}};
  p.analyse.plan.destination_id = 4;
  p.analyse.plan.destination_secours_id = 5;
  p.analyse.plan.itineraire_id = 9;
  EXPECT_EQ(surete(p, Depart::PartirVite)->detail,
            "avec les sacs prêts, rejoindre « Gymnase », sinon « Mairie », par l'itinéraire « "
            "Route haute »");
  EXPECT_EQ(surete(p, Depart::PartirTroisJours, kAnglais, "by car", {"sans-voiture"})->detail,
            "go to « Gymnase », otherwise « Mairie », by the route « Route haute », by car, the "
            "household has no car");
  EXPECT_EQ(surete(p, Depart::PartirTroisJours, kAnglais)->titre, "Leave safely");

  // A main point that no longer exists gives way to the guide's places.
  p.analyse.plan.destination_id = 99;
  p.analyse.plan.destination_secours_id.reset();
  p.analyse.plan.itineraire_id.reset();
  EXPECT_EQ(surete(p, Depart::PartirTroisJours)->detail, "Rejoindre un lieu en hauteur.");
  p.guide.lieux.reset();
  EXPECT_FALSE(surete(p, Depart::PartirTroisJours));
}

TEST(PrioritesFiche, ShelteringPrefersTheHouseholdsOwnShelter) {
  PlanEssai p;
  EXPECT_FALSE(surete(p, Depart::Rester));
  p.guide.abri = ConseilGuide{"Pièce sans fenêtre.", {}};
  EXPECT_EQ(surete(p, Depart::Rester)->detail, "Pièce sans fenêtre.");
  p.analyse.plan.abri = "  Salle   de bain  ";
  const auto r = surete(p, Depart::Rester);
  EXPECT_EQ(r->titre, "Se mettre à l'abri");
  EXPECT_EQ(r->detail, "abri choisi par le foyer : Salle de bain");
}

TEST(PrioritesFiche, HouseholdReflexesGoFirstAndShareOneBudget) {
  std::deque<TacheCatalogue> taches;
  const auto tache = [&](std::string_view cle, ConditionReflexe c, std::size_t longueur) {
    TacheCatalogue t;
    t.scenario = "seisme";
    t.cle = cle;
    t.phase = Phase::Pendant;
    t.condition = c;
    t.texte = std::string(longueur, cle[0]);
    return &taches.emplace_back(std::move(t));
  };
  const std::vector<const TacheCatalogue*> consignes = {
      tache("a", ConditionReflexe::Enfants, 300),    tache("b", ConditionReflexe::Toujours, 100),
      tache("c", ConditionReflexe::Animaux, 300),    tache("d", ConditionReflexe::Enfants, 300),
      tache("e", ConditionReflexe::Vulnerables, 10),
  };
  const ReflexesRetenus r = retenir_reflexes(consignes, "seisme", false);
  // Every topic, even of a text the budget leaves out; condition 12 has none.
  EXPECT_EQ(r.sujets, (std::vector<std::string_view>{"enfants", "animaux"}));
  EXPECT_EQ(r.conditionnels.size(), 2u);
  EXPECT_TRUE(r.inconditionnels.empty());

  std::vector<PrioriteReaction> p;
  ajouter_priorite_foyer(p, kFrancais, r);
  ajouter_priorite_consignes(p, kFrancais, r);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].titre, "Consignes propres à ce foyer (enfants, animaux)");
  EXPECT_EQ(p[0].detail, std::string(300, 'a') + " ; " + std::string(300, 'c'));

  const ReflexesRetenus court = retenir_reflexes({consignes[1], consignes[4]}, "seisme", true);
  p.clear();
  ajouter_priorite_foyer(p, kAnglais, court);
  ajouter_priorite_consignes(p, kAnglais, court);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].titre, "Advice specific to this household");
  EXPECT_EQ(p[1].cle, "consignes");
  EXPECT_EQ(p[1].titre, "Advice for this hazard");
}

TEST(PrioritesFiche, TravelModes) {
  EXPECT_EQ(texte_deplacement("velo", false), "à vélo");
  EXPECT_EQ(texte_deplacement("pied", true), "on foot");
  EXPECT_EQ(texte_deplacement("", false), std::nullopt);
  EXPECT_EQ(texte_deplacement("Voiture", false), std::nullopt);
}

}  // namespace
}  // namespace kavelo::moteur
