// The first-aid command, called as the dispatcher calls it, on a real
// encrypted household database.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/reglages.hpp"
#include "commandes_foyer_essai.hpp"
#include "preparation/commandes_premiers_secours.hpp"

namespace kavelo::app {
namespace {

using moteur::Base;
using test::CommandesFoyer;

TEST_F(CommandesFoyer, FirstAidFollowsTheHouseholdTerritory) {
  struct Cas {
    std::optional<std::string> code;
    bool jeu;  // the French set, else null
  };
  const std::vector<Cas> cas = {
      {std::nullopt, true}, {"fr", true}, {"us", false}, {"uk", false},
      {" UK ", false},      {"de", true}, {"", true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.code.value_or("(none)"));
    ASSERT_TRUE(
        foyer.ecrire([&](Base& b) { return moteur::ecrire_reglage(b, "territoire", c.code); }));
    const std::string reponse = texte(appeler(premiers_secours, "premiers_secours"));
    if (!c.jeu) {
      EXPECT_EQ(reponse, "null");
      continue;
    }
    const Json jeu = Json::parse(reponse);
    EXPECT_EQ(jeu["territoire"], "fr");
    ASSERT_EQ(jeu["fiches"].size(), 11u);
    EXPECT_EQ(jeu["fiches"][10]["id"], "saignement-nez");
    std::size_t etapes = 0;
    for (const auto& f : jeu["fiches"]) etapes += f["etapes"].size();
    EXPECT_EQ(etapes, 77u);
    EXPECT_EQ(jeu["conseils"].size(), 4u);
    // Compact: the answer is written without white space.
    EXPECT_TRUE(reponse.starts_with(R"({"territoire":"fr","fiches":[{"id":"alerter",)"));
  }
}

TEST_F(CommandesFoyer, FirstAidReportsTheTerritoryReadingFailure) {
  ASSERT_TRUE(foyer.ecrire([](Base& b) { return b.executer("DROP TABLE reglages"); }));
  const std::string reponse = texte(appeler(premiers_secours, "premiers_secours"));
  EXPECT_TRUE(reponse.starts_with("REJET: ")) << reponse;
  EXPECT_NE(reponse.find("reglages"), std::string::npos) << reponse;
}

}  // namespace
}  // namespace kavelo::app
