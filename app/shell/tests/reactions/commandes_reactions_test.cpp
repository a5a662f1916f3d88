// The reaction sheet command, called as the dispatcher calls it, on a real
// encrypted household database.

#include "reactions/commandes_reactions.hpp"

#include <gtest/gtest.h>

#include "appel.hpp"
#include "commandes_foyer_essai.hpp"
#include "lieux/sauvegarde_habitation.hpp"

namespace kavelo::app {
namespace {

class CommandesReactions : public test::CommandesFoyer {
 protected:
  std::int64_t lieu() {
    moteur::Habitation h;
    h.nom = "Maison";
    h.role = "principal";
    h.logement = "maison";
    auto id = foyer.ecrire([&](moteur::Base& b) { return moteur::sauver_habitation(b, h); });
    EXPECT_TRUE(id) << id.error().texte();
    return id.value_or(0);
  }
  std::string preparer(std::int64_t lieu, const std::string& scenario, const Json& depart,
                       const Json& situation = "") {
    return texte(appeler(preparer_reactions, "preparer_reactions",
                         Json{{"habitationId", lieu},
                              {"scenario", scenario},
                              {"depart", depart},
                              {"situation", situation}}));
  }
};

TEST_F(CommandesReactions, RefusalsComeInOrderAndInTheInterfaceLanguage) {
  const std::int64_t id = lieu();
  struct Cas {
    std::int64_t lieu;
    std::string scenario;
    std::string francais;
    std::string anglais;
  };
  for (const Cas& c : std::vector<Cas>{
           {9999, "xyz", "Scénario inconnu : xyz", "Unknown scenario: xyz"},
           {9999, "inondation", "Lieu d'habitation introuvable.", "Place not found."},
       }) {
    choisir_langue("fr");
    EXPECT_EQ(preparer(c.lieu, c.scenario, "rester"), "REJET: " + c.francais);
    choisir_langue("en");
    EXPECT_EQ(preparer(c.lieu, c.scenario, "rester"), "REJET: " + c.anglais);
  }
  EXPECT_NE(preparer(id, "inondation", "partir")
                .find("unknown variant `partir`, expected one of "
                      "`rester`, `partir-vite`, "
                      "`partir-trois-jours`"),
            std::string::npos);
  EXPECT_NE(preparer(id, "inondation", Json{{"rester", nullptr}, {"partir-vite", nullptr}})
                .find("invalid args `depart`"),
            std::string::npos);
  EXPECT_NE(preparer(id, "inondation", "rester", nullptr).find("situation"), std::string::npos);
}

TEST_F(CommandesReactions, TheSheetAnswersItsEightKeysInOrder) {
  const std::int64_t id = lieu();
  // The decision may come as an object naming the word; a French household
  // gets a French sheet under an English interface.
  choisir_langue("en");
  const Json fiche = Json::parse(
      preparer(id, "inondation", Json{{"partir-vite", nullptr}}, "Mon fils ne respire plus"));
  std::vector<std::string> cles;
  for (const auto& [cle, v] : fiche.items()) cles.push_back(cle);
  EXPECT_EQ(cles, (std::vector<std::string>{"scenario", "depart", "priorites", "objets_au_lieu",
                                            "objets", "manquants", "contre_conduite", "source"}));
  EXPECT_EQ(fiche["depart"], "partir-vite");
  EXPECT_EQ(fiche["priorites"][0]["cle"], "secours");
  EXPECT_EQ(fiche["priorites"][0].dump(),
            R"({"cle":"secours","titre":"Appeler les secours","detail":"ce qui se passe met une )"
            R"(personne en danger : appelez le 15 (SAMU) ou le 112 avant tout autre geste."})");
  EXPECT_TRUE(fiche["source"].get<std::string>().starts_with("Risque : "));
}

}  // namespace
}  // namespace kavelo::app
