/*
 * Checks the plan's catalogue as the JSON the page would get, then the two lookups by id,
 * `rang_tache` and `niveau_rendez_vous`. The catalogue is built from the test database, so a
 * territory written there beforehand decides which guide the tasks and reminders cite. One test
 * pins exact texts with no territory written, and the other runs a table of territories through
 * the same checks. The lookups take only an id and need no database.
 */
#include "plan_familial/catalogue_plan.hpp"

#include <gtest/gtest.h>

#include "plan_essai.hpp"

namespace kavelo::moteur {
namespace {

using namespace test_foyer;

class CataloguePlan : public PlanEssai {
 protected:
  // Reads the catalogue again on each call, so it follows the last territory written.
  Json catalogue() { return Json(valeur(catalogue_plan_familial(base))); }
};

TEST_F(CataloguePlan, AHouseholdWithoutTerritoryGetsTheFrenchTables) {
  const Json c = catalogue();
  // The sizes are asserted, not just expected, because the lines below index into these values and
  // must not run on a shorter one.
  ASSERT_EQ(c.size(), 3u);
  // "niveaux" and "rappels" both sort before "taches", so this holds only while the JSON object
  // keeps its keys in insertion order.
  EXPECT_EQ(c.begin().key(), "taches");
  ASSERT_EQ(c["taches"].size(), 9u);
  EXPECT_EQ(
      json_compact(c["taches"][0]),
      R"({"id":"couper","libelle":"Couper gaz, électricité et eau","detail":"Savoir où sont )"
      R"(le robinet de gaz, le tableau électrique et la vanne d'eau, et les fermer à l'alerte )"
      R"(si c'est sans danger","source":{"document":"kavelo-preparation","libelle":"Kavelo, )"
      R"(fiches de préparation","page":19,"article":null}})");
  // The free task closes the list and is the one with an empty detail and a null source.
  EXPECT_EQ(json_compact(c["taches"][8]),
            R"({"id":"autre","libelle":"Autre","detail":"","source":null})");
  EXPECT_EQ(json_compact(c["niveaux"]),
            R"([{"id":"domicile","libelle":"Près du domicile"},)"
            R"({"id":"quartier","libelle":"Hors du quartier"},)"
            R"({"id":"commune","libelle":"Hors de la commune"},)"
            R"({"id":"base-arriere","libelle":"Base arrière, hors de la zone exposée"}])");
  ASSERT_EQ(c["rappels"].size(), 9u);
  for (const Json& r : c["rappels"]) {
    // The two keys are the source and the reminder's `texte`.
    EXPECT_EQ(r.size(), 2u);
    EXPECT_TRUE(r["source"].is_object()) << r;
    EXPECT_EQ(r["source"]["document"], "kavelo-preparation");
  }
}

// Ids, labels and pages per territory; an unknown code counts as France.
TEST_F(CataloguePlan, EachTerritoryCitesItsOwnGuideWithTheSameIdsAndLevels) {
  struct Cas {
    std::string code;
    std::string document;
    std::string guide;
    // Eight pages for nine tasks, since "autre" cites none.
    std::vector<int> pages_taches;
    // One page per reminder. The length is also the expected number of reminders: 9 for "xx" and "
    // US ", 12 for "uk".
    std::vector<int> pages_rappels;
    std::string sacs;
    std::string dernier_rappel;
  };
  // The codes also cover how the setting is read: "xx" falls back to the French guide, and " US "
  // is recognised despite its spaces and capitals.
  const std::vector<Cas> cas = {
      {"xx",
       "kavelo-preparation",
       "Kavelo, fiches de préparation",
       {19, 20, 20, 20, 20, 8, 20, 18},
       {18, 18, 26, 26, 18, 18, 8, 20, 17},
       "Prendre les sacs d'évacuation",
       "Gardez une radio à piles et notez les fréquences locales des radios du service public, qui "
       "diffusent les consignes."},
      {" US ",
       "kavelo-preparedness-us",
       "Kavelo Preparedness Guides",
       {19, 20, 20, 18, 20, 8, 20, 18},
       {18, 18, 26, 26, 18, 18, 8, 20, 17},
       "Take the go-bags",
       "Keep a battery-powered or hand-crank radio and a NOAA Weather Radio with tone alert, and "
       "sign up for your community's alert and warning system."},
      {"uk",
       "kavelo-preparedness-uk",
       "Kavelo Preparedness Guides (UK)",
       {19, 28, 28, 18, 4, 8, 8, 26},
       {18, 18, 26, 26, 27, 18, 18, 18, 8, 8, 8, 28},
       "Take the grab bag",
       "Keep the essentials you would need if asked to leave quickly in a grab bag, waterproof and "
       "somewhere easy to reach."},
  };
  for (const Cas& c : cas) {
    // Each turn overwrites the same setting in the same database, so the catalogue has to be read
    // after this line.
    territoire(c.code);
    const Json j = catalogue();
    ASSERT_EQ(j["taches"].size(), 9u) << c.code;
    for (std::size_t i = 0; i < 9; ++i) {
      const Json& t = j["taches"][i];
      EXPECT_EQ(t["id"], kIdsTaches[i]) << c.code;
      // Must come before the page check: index 8 would read past the eight entries of
      // `pages_taches`.
      if (i == 8) {
        EXPECT_EQ(t["detail"], "") << c.code;
        EXPECT_TRUE(t["source"].is_null()) << c.code;
        continue;
      }
      EXPECT_NE(t["detail"], "") << c.code << " " << t["id"];
      // Compares the whole object, so an added or missing key in the source fails too.
      EXPECT_EQ(t["source"], Json({{"document", c.document},
                                   {"libelle", c.guide},
                                   {"page", c.pages_taches[i]},
                                   {"article", nullptr}}))
          << c.code << " " << t["id"];
    }
    EXPECT_EQ(j["taches"][1]["libelle"], c.sacs) << c.code;
    ASSERT_EQ(j["rappels"].size(), c.pages_rappels.size()) << c.code;
    for (std::size_t i = 0; i < c.pages_rappels.size(); ++i) {
      EXPECT_EQ(j["rappels"][i]["source"]["page"], c.pages_rappels[i]) << c.code << " " << i;
      EXPECT_EQ(j["rappels"][i]["source"]["document"], c.document) << c.code;
    }
    EXPECT_EQ(j["rappels"].back()["texte"], c.dernier_rappel) << c.code;
    // The level labels do not follow the territory: they stay French for " US " and "uk" as well.
    EXPECT_EQ(j["niveaux"][3]["libelle"], "Base arrière, hors de la zone exposée") << c.code;
  }
}

// A rank is the zero-based place in the catalogue's task list. The lookup neither trims nor folds
// case, and a level id such as "base-arriere" is no task id.
TEST(RangTache, ExactIdsOnly) {
  EXPECT_EQ(rang_tache("couper"), 0u);
  EXPECT_EQ(rang_tache("autre"), 8u);
  for (const char* faux : {"Radio", " radio", "radio ", "", "base-arriere"}) {
    // An unknown id gives no rank at all, never 0, which is the rank of "couper".
    EXPECT_EQ(rang_tache(faux), std::nullopt) << faux;
  }
  EXPECT_NE(niveau_rendez_vous("base-arriere"), nullptr);
  EXPECT_EQ(niveau_rendez_vous("Domicile"), nullptr);
}

}  // namespace
}  // namespace kavelo::moteur
