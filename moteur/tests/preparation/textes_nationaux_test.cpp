/*
 * Checks how facts about a place become findings, then scenario proposals, then written advice,
 * for the French, British and American catalogues. The plain tests work on in-memory values,
 * mostly through one helper that chains the calls as the application does. A fixture with a
 * database is used only where the state comes from a stored setting. Expected texts are compared
 * in full, so a change of wording, order or punctuation in a catalogue shows up here.
 */
#include "preparation/textes_nationaux.hpp"

#include <gtest/gtest.h>

#include "base/reglages.hpp"
#include "foyer_essai.hpp"

namespace kavelo::moteur {
namespace {

using test_foyer::FoyerEssai;
using test_foyer::valeur;

const CataloguePreparation& fr() {
  return catalogue_preparation(Territoire::France);
}

// Keeps the order of the propositions, so a comparison with the result checks the sequence as well
// as the membership. Entries whose propose flag is false stay in the source list and are skipped
// here.
std::vector<std::string> ids_proposes(const std::vector<ScenarioPropose>& propositions) {
  std::vector<std::string> ids;
  for (const auto& p : propositions) {
    if (p.propose) ids.emplace_back(p.scenario.id);
  }
  return ids;
}

// The review's sequence for these steps: declared then national findings,
// the proposals, and the points of the map and declared scenarios only.
struct Etapes {
  std::vector<ScenarioPropose> propositions;
  std::vector<Recommandation> points;
};
Etapes derouler(const CataloguePreparation& cat, const Habitation& h,
                std::vector<std::string> choisis, std::vector<Constat> nationaux) {
  auto constats = constats_declares(cat, h);
  // The map has to be taken before the national findings are appended. Built after the loop, it
  // would name their scenarios too, and a place with nothing declared would receive points.
  const auto carte = scenarios_des_constats(constats);
  for (auto& c : nationaux) constats.push_back(std::move(c));
  Etapes e;
  e.propositions = proposer_scenarios(cat, constats, choisis, {});
  e.points = points_scenarios(cat, e.propositions, carte);
  return e;
}

TEST(TextesNationaux, AFrenchPlaceWithNothingDeclaredIsProposedTheNationalScenariosOnly) {
  const auto e = derouler(fr(), Habitation{}, {"socle"}, constats_partout(Territoire::France));
  EXPECT_EQ(ids_proposes(e.propositions),
            (std::vector<std::string>{"socle", "coupure", "tempete", "chaleur", "tempete-hivernale",
                                      "industriel", "pandemie", "conflit", "violences-urbaines"}));
  EXPECT_TRUE(e.points.empty());
  // The list holds 19 entries although nine are proposed: socle plus the eight scenarios that the
  // French national findings name.
  ASSERT_EQ(e.propositions.size(), 19u);
  EXPECT_TRUE(e.propositions[0].raisons.empty());  // socle, proposed without a reason
  EXPECT_TRUE(e.propositions[0].actif);
  EXPECT_EQ(constats_partout(Territoire::RoyaumeUni).size(), 9u);
  EXPECT_EQ(constats_partout(Territoire::EtatsUnis).back().scenario, "meteo-espace");
}

TEST(TextesNationaux, ADeclaredExposureProposesItsScenarioUntilChosen) {
  Habitation h;
  h.expositions = {"inondation", "tornade"};  // the second is not in the French catalogue
  const auto e = derouler(fr(), h, {"socle"}, constats_partout(Territoire::France));
  // Two exposures are declared and the national findings are added, yet one point results: tornade
  // finds no French scenario, and national findings feed proposals only.
  ASSERT_EQ(e.points.size(), 1u);
  const Recommandation& p = e.points[0];
  EXPECT_EQ(p.cle, "scenario-inondation");
  EXPECT_EQ(p.texte, "Scénario « Inondation » à préparer. Déclaré : zone inondable.");
  // The comparison is on the serialised text, so the order of the keys counts as well as their
  // values.
  EXPECT_EQ(
      p.valeurs.dump(),
      R"({"titre":"Inondation","motif":{"cle":"declare","valeurs":{"exposition":"inondation","libelle":"Zone inondable"}}})");
  EXPECT_EQ(p.niveau, NiveauRecommandation::Conseille);
  EXPECT_EQ(p.action, (ActionRecommandation{ActionRecommandation::Genre::Scenario, "inondation"}));
  EXPECT_FALSE(p.source);

  // Choosing the scenario removes its point, since nothing is left to advise, but the proposal
  // stays and keeps its reason. Index 2 is inondation in the French catalogue.
  const auto choisi = derouler(fr(), h, {"socle", "inondation"}, {});
  EXPECT_TRUE(choisi.points.empty());
  EXPECT_TRUE(choisi.propositions[2].actif);
  EXPECT_TRUE(choisi.propositions[2].propose);
  EXPECT_EQ(choisi.propositions[2].raisons, std::vector<std::string>{"Déclaré : zone inondable"});
}

TEST(TextesNationaux, EnglishLowersOnlyTheFirstLetterOfTheLabel) {
  Habitation h;
  h.expositions = {"inondation", "nucleaire"};
  const auto uk = constats_declares(catalogue_preparation(Territoire::RoyaumeUni), h);
  ASSERT_EQ(uk.size(), 2u);
  EXPECT_EQ(uk[0].texte, "Declared: flood risk area on the flood maps");
  // The capitals inside the label have to survive: lowering the whole string would spoil the name
  // of the zone.
  EXPECT_EQ(uk[1].texte, "Declared: within the Detailed Emergency Planning Zone of a nuclear site");
  const auto e = derouler(catalogue_preparation(Territoire::RoyaumeUni), h, {}, {});
  EXPECT_EQ(e.points[0].texte,
            "Scenario to prepare: Flooding. Declared: flood risk area on the flood maps.");
}

TEST(TextesNationaux, StatesMostExposedToAHazard) {
  // The code is accepted with surrounding spaces and in lower case; the values below carry it as
  // CA. A full state name is not recognised and gives an empty list, as does an empty code.
  const auto ca = constats_etat(" ca ");
  ASSERT_EQ(ca.size(), 3u);
  EXPECT_EQ(ca[0].texte, "California: among the states most exposed to this hazard (Guide 38)");
  EXPECT_EQ(ca[0].scenario, "volcan");
  EXPECT_EQ(ca[1].texte, "California: among the states most exposed to this hazard (Guide 12)");
  EXPECT_EQ(ca[1].scenario, "seisme");
  EXPECT_EQ(ca[2].scenario, "tsunami");
  EXPECT_EQ(ca[2].genre, "etat");
  EXPECT_EQ(ca[0].valeurs.dump(),
            R"({"etat":"CA","nom":"California","nom_francais":"Californie","guide":38})");
  const auto fl = constats_etat("FL");
  ASSERT_EQ(fl.size(), 1u);
  EXPECT_EQ(fl[0].scenario, "ouragan");
  EXPECT_TRUE(constats_etat("California").empty());
  EXPECT_TRUE(constats_etat("").empty());
  EXPECT_TRUE(constats_etat("OH").empty());
}

class TextesNationauxFoyer : public FoyerEssai {};

TEST_F(TextesNationauxFoyer, TheStateFindingsFollowTheNineUnitedStatesTexts) {
  const auto& us = catalogue_preparation(Territoire::EtatsUnis);
  EXPECT_EQ(valeur(constats_nationaux(base, us)).size(), 9u);
  valeur(ecrire_reglage(base, "etat", " ca "));
  const auto constats = valeur(constats_nationaux(base, us));
  // The nine national texts come first and California adds three, so index 9 is the first state
  // finding.
  ASSERT_EQ(constats.size(), 12u);
  EXPECT_EQ(constats[9].scenario, "volcan");
  // Only the United States reads a state.
  EXPECT_EQ(valeur(constats_nationaux(base, fr())).size(), 8u);
  // A scenario named only by national findings gets no point.
  const auto propositions = proposer_scenarios(us, constats, {}, {});
  EXPECT_TRUE(points_scenarios(us, propositions, {}).empty());
}

TEST(TextesNationaux, ProposalsCountThePlacesTasksOfEachScenario) {
  const auto tache = [](std::string scenario, bool fait) {
    TacheLieu t;
    t.scenario = std::move(scenario);
    // A task counts as done once fait_le holds a value; for the others it stays unset.
    if (fait) t.fait_le = "";
    return t;
  };
  const std::vector<TacheLieu> taches = {tache("socle", true), tache("socle", false),
                                         tache("inondation", true), tache("tornade", true)};
  // Of the two socle tasks one is done, hence total 2 and faites 1. Tasks alone never make a
  // scenario proposed: inondation has one, but it is neither chosen nor named by a finding.
  const auto p = proposer_scenarios(fr(), {}, std::vector<std::string>{"socle"}, taches);
  EXPECT_EQ(p[0].total, 2u);
  EXPECT_EQ(p[0].faites, 1u);
  EXPECT_EQ(p[2].scenario.id, "inondation");
  EXPECT_EQ(p[2].total, 1u);
  EXPECT_FALSE(p[2].propose);
}

}  // namespace
}  // namespace kavelo::moteur
