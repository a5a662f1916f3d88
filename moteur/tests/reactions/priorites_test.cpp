#include "reactions/priorites.hpp"

#include <gtest/gtest.h>

namespace kavelo::moteur {
namespace {

constexpr Redaction kRedactionFrancaise{false};
constexpr Redaction kRedactionAnglaise{true};

std::string detail_secours(Territoire t, std::string_view situation, Redaction r = kRedactionFrancaise) {
  std::vector<PrioriteReaction> p;
  ajouter_priorite_secours(p, r, t, situation);
  if (p.empty()) return "";
  EXPECT_EQ(p[0].cle, "secours");
  return p[0].detail;
}

TEST(Priorites, TheHouseholdsOwnWordsDecideWhomToCall) {
  struct Cas {
    Territoire territoire;
    std::string situation;
    std::optional<std::string> numero;
  };
  const std::string loin = std::string(650, 'x') + " ma voisine ne respire plus";
  const std::vector<Cas> cas = {
      {Territoire::France, "Mon fils ne respire plus", "le 15 (SAMU) ou le 112"},
      {Territoire::France, "Quelqu'un est coincé dans la voiture", "le 18 (pompiers) ou le 112"},
      {Territoire::France, "un intrus dans le jardin", "le 17 (police) ou le 112"},
      {Territoire::France, "Il s'est coupé la main", "le 15 (SAMU) ou le 112"},
      {Territoire::France, "Il s’est brûlé", "le 15 (SAMU) ou le 112"},
      {Territoire::France, "Il saigne du nez", std::nullopt},
      {Territoire::France, "il saigne du nez et il est blessé", "le 15 (SAMU) ou le 112"},
      {Territoire::France, "Odeur de GAZ dans l'entrée", "le 18 (pompiers) ou le 112"},
      {Territoire::France, "L'eau monte doucement dans la rue", std::nullopt},
      {Territoire::EtatsUnis, "There is a gas leak", "911"},
      {Territoire::RoyaumeUni, "There is a gas leak", "999"},
      {Territoire::RoyaumeUni, "My son has a nosebleed", std::nullopt},
      // The whole situation is read, not only what the sheet shows of it.
      {Territoire::France, loin, "le 15 (SAMU) ou le 112"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(detecter_appel_secours(c.territoire, c.situation), c.numero) << c.situation;
  }
  EXPECT_EQ(detail_secours(Territoire::France, "Mon fils ne respire plus"),
            "ce qui se passe met une personne en danger : appelez le 15 (SAMU) ou le 112 avant "
            "tout autre geste.");
  EXPECT_EQ(detail_secours(Territoire::EtatsUnis, "There is a gas leak", kRedactionAnglaise),
            "what is happening puts someone in danger: call 911 before anything else.");
  EXPECT_EQ(detail_secours(Territoire::France, "Tout va bien"), "");
}

TEST(Priorites, TheMostVulnerableAreNamedWithWhatMakesThemSo) {
  auto membre = [](std::string prenom, std::string categorie, std::optional<std::int64_t> annee,
                   std::string traitements = "") {
    Membre m;
    m.prenom = std::move(prenom);
    m.categorie = std::move(categorie);
    m.annee_naissance = annee;
    m.traitements = std::move(traitements);
    return m;
  };
  const std::vector<Membre> membres = {membre("Léa", "enfant", 2018),
                                       membre("Hugo", "enfant", 1900),
                                       membre("Filou", "animal", std::nullopt),
                                       membre("Zoé", "bebe", 2025),
                                       membre("Jean", "adulte", 1950),
                                       membre("Anne", "adulte", 1962),
                                       membre("Paul", "adulte", std::nullopt, " insuline "),
                                       membre("Eve", "adulte", std::nullopt)};
  EXPECT_EQ(personnes_fragiles(membres, kRedactionFrancaise, 2026, {"sans-voiture", "aines", "aines"}),
            (std::vector<std::string>{"Léa (enfant, 8 ans)", "Hugo (enfant)", "Filou (animal)",
                                      "Zoé (bébé)", "Jean (76 ans)", "Paul (traitement : insuline)",
                                      "une personne âgée"}));
  std::vector<PrioriteReaction> p;
  ajouter_priorite_fragiles(p, kRedactionAnglaise,
                            personnes_fragiles({membres[4], membres[6]}, kRedactionAnglaise, 2026,
                                               {"sante-electrique", "mobilite-reduite"}));
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].titre, "Most vulnerable first");
  EXPECT_EQ(p[0].detail,
            "Jean (age 76); Paul (treatment: insuline); someone with reduced mobility; someone who "
            "depends on powered medical equipment");
  ajouter_priorite_fragiles(p, kRedactionAnglaise, {});
  EXPECT_EQ(p.size(), 1u);
}

TEST(Priorites, HoldingOutReadsTheDaysOfWaterAndFoodOfThePlace) {
  struct Cas {
    BesoinJournalier eau;
    BesoinJournalier nourriture;
    Redaction r;
    std::optional<std::string> detail;
  };
  const std::vector<Cas> cas = {
      {{6, 2.36},
       {4000, 0.0},
       kRedactionFrancaise,
       "réserves de ce lieu : eau pour 2,3 jours, pas de nourriture en réserve."},
      {{6, 2.36},
       {4000, std::nullopt},
       kRedactionFrancaise,
       "réserves de ce lieu : eau pour 2,3 jours, pas de nourriture en réserve."},
      {{6, 0.05},
       {4000, 1.0},
       kRedactionAnglaise,
       "supplies at this place: no water stored, food for 1 day."},
      {{6, 0.0},
       {4000, 0.0},
       kRedactionFrancaise,
       "aucune réserve d'eau ni de nourriture enregistrée pour ce lieu."},
      {{0, 3.0}, {0, 3.0}, kRedactionFrancaise, std::nullopt},  // no one to count
  };
  for (const Cas& c : cas) {
    std::vector<PrioriteReaction> p;
    ajouter_priorite_tenir_sur_place(p, c.r, c.eau, c.nourriture);
    if (!c.detail) {
      EXPECT_TRUE(p.empty());
      continue;
    }
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].cle, "tenir");
    EXPECT_EQ(p[0].titre, c.r.anglais ? "Hold out at home" : "Tenir sur place");
    EXPECT_EQ(p[0].detail, *c.detail);
  }
}

TEST(Priorites, LeavingNamesTheOutOfAreaContactAndWhoHasABag) {
  ContactPlan voisin;
  voisin.nom = "Voisin";
  ContactPlan tante;
  tante.nom = " Tante Rose ";
  tante.lien = "tante";
  tante.hors_zone = true;
  ContactPlan cousin;
  cousin.nom = "Cousin";
  cousin.hors_zone = true;
  std::vector<PrioriteReaction> p;
  ajouter_priorite_prevenir(p, kRedactionFrancaise, {voisin});
  EXPECT_TRUE(p.empty());
  ajouter_priorite_prevenir(p, kRedactionFrancaise, {voisin, tante, cousin});
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].detail,
            "dites à Tante Rose (tante) où vous allez : c'est le contact que chacun joint si le "
            "foyer est séparé.");

  Membre lea;
  lea.prenom = "Léa";
  lea.categorie = "enfant";
  Membre paul;
  paul.prenom = "Paul";
  paul.categorie = "adulte";
  Membre filou;
  filou.prenom = "Filou";
  filou.categorie = "animal";
  p.clear();
  ajouter_priorite_emporter(p, kRedactionFrancaise, {lea, paul, filou}, {"Léa", "Léa"});
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].titre, "Emporter");
  EXPECT_EQ(p[0].detail, "sacs prêts : Léa ; sans sac : Paul");
  p.clear();
  ajouter_priorite_emporter(p, kRedactionFrancaise, {filou}, {});
  EXPECT_TRUE(p.empty());
}

TEST(Priorites, GoingAgainstTheOfficialConductIsCalledOut) {
  std::vector<PrioriteReaction> p;
  ajouter_priorite_conduite(p, kRedactionFrancaise, Depart::Rester, false);
  EXPECT_TRUE(p.empty());
  ajouter_priorite_conduite(p, kRedactionFrancaise, Depart::Rester, true);
  ajouter_priorite_conduite(p, kRedactionAnglaise, Depart::PartirTroisJours, true);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(json_compact(Json(p[0])),
            R"({"cle":"conduite","titre":"Suivre la conduite officielle","detail":"elle ne )"
            R"(prévoit pas de rester sur place pour ce risque : ne restez que si partir est )"
            R"(impossible ou si les autorités le demandent."})");
  EXPECT_EQ(p[1].detail,
            "it does not include leaving for this hazard: only leave if the authorities say so "
            "or if the home is no longer safe.");
  EXPECT_EQ(sujet_condition(2, false), "enfants");
  EXPECT_EQ(sujet_condition(15, true), "no car");
  EXPECT_EQ(sujet_condition(8, false), std::nullopt);
}

}  // namespace
}  // namespace kavelo::moteur
