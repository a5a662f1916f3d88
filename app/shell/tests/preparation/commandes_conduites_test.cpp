#include "preparation/commandes_conduites.hpp"

#include <gtest/gtest.h>

#include "base/reglages.hpp"
#include "commandes_foyer_essai.hpp"
#include "lieux/sauvegarde_habitation.hpp"
#include "lieux/taches.hpp"
#include "preparation/commandes_bilan_equipement.hpp"

namespace kavelo::app {
namespace {

using moteur::Base;
using test::CommandesFoyer;

class CommandesConduites : public CommandesFoyer {
 protected:
  std::string conduites(Json liste) {
    return texte(appeler(definir_conduites, "definir_conduites", Json{{"conduites", liste}}));
  }
  std::string besoins(Json liste) {
    return texte(appeler(definir_besoins_particuliers, "definir_besoins_particuliers",
                         Json{{"besoins", liste}}));
  }
  std::string lire_besoins() {
    return texte(appeler(besoins_particuliers, "besoins_particuliers"));
  }
  std::optional<std::string> reglage(std::string_view cle) {
    return foyer.lire([&](Base& b) { return moteur::lire_reglage(b, cle); }).value();
  }
  Json bilan() { return Json::parse(texte(appeler(bilan_equipement, "bilan_equipement"))); }

  // The keys of a place's socle tasks, as its check-list shows them.
  std::vector<std::string> socle(std::int64_t lieu) {
    std::vector<std::string> cles;
    auto groupes = foyer.ecrire([&](Base& b) { return moteur::check_list(b, lieu); });
    EXPECT_TRUE(groupes);
    for (const auto& g : *groupes) {
      if (g.scenario.id != "socle") continue;
      for (const auto& t : g.taches) cles.push_back(t.cle.value_or(""));
    }
    return cles;
  }
  static bool a(const std::vector<std::string>& l, std::string_view c) {
    return std::find(l.begin(), l.end(), c) != l.end();
  }
};

TEST_F(CommandesConduites, ConductsAreStoredInTheirOrderOnceAndRefusedWhenUnknownOrNone) {
  const Json avant = bilan();
  EXPECT_EQ(avant["conduites"], Json::parse(R"(["rester","a-pied"])"));
  EXPECT_EQ(avant["conduites_choisies"], false);

  EXPECT_EQ(conduites({"a-pied", "rester", "a-pied"}), "null");
  EXPECT_EQ(reglage("conduites"), "rester,a-pied");
  EXPECT_EQ(conduites(Json::array()), "REJET: Retenez au moins un scénario.");
  EXPECT_EQ(conduites({"Rester"}), "REJET: Scénario inconnu : Rester");
  EXPECT_EQ(conduites({"x"}), "REJET: Scénario inconnu : x");  // not the empty-list error
  EXPECT_EQ(reglage("conduites"), "rester,a-pied");
  choisir_langue("en");
  EXPECT_EQ(conduites(Json::array()), "REJET: Choose at least one scenario.");
  EXPECT_EQ(conduites({"vehicule", "ailleurs"}), "REJET: Unknown scenario: ailleurs");
  EXPECT_EQ(conduites({"rester", "rester"}), "null");
  EXPECT_EQ(reglage("conduites"), "rester");
  EXPECT_TRUE(conduites({"rester", 3}).starts_with("REJET: "));
  EXPECT_TRUE(texte(appeler(definir_conduites, "definir_conduites")).starts_with("REJET: "));

  ASSERT_TRUE(foyer.ecrire(
      [](Base& b) { return moteur::ecrire_reglage(b, "conduites", "rester, a-pied"); }));
  const Json apres = bilan();
  EXPECT_EQ(apres["conduites"], Json::parse(R"(["rester"])"));
  EXPECT_EQ(apres["conduites_choisies"], true);
  // The answer's keys in their order.
  const std::string brut = texte(appeler(bilan_equipement, "bilan_equipement"));
  EXPECT_TRUE(brut.starts_with(R"({"conduites":["rester"],"conduites_choisies":true,"niveau":)"))
      << brut.substr(0, 120);
  EXPECT_LT(brut.find("\"indispensables\""), brut.find("\"indispensables_couverts\""));
  EXPECT_LT(brut.find("\"indispensables_couverts\""), brut.find("\"besoins\""));
}

TEST_F(CommandesConduites, SpecialNeedsAreStoredReadBackAndChangeTheCheckLists) {
  moteur::Habitation h;
  h.nom = "Maison";
  h.role = "principal";
  h.logement = "maison";
  const std::int64_t lieu =
      foyer.ecrire([&](Base& b) { return moteur::sauver_habitation(b, h); }).value();
  EXPECT_FALSE(a(socle(lieu), "aide-evacuation"));

  EXPECT_EQ(besoins({"sans-voiture", "aines"}), "null");
  EXPECT_EQ(lire_besoins(), R"(["aines","sans-voiture"])");
  EXPECT_EQ(reglage("besoins"), "aines,sans-voiture");
  EXPECT_EQ(besoins({"Aines"}), "REJET: Besoin inconnu : Aines");
  EXPECT_EQ(lire_besoins(), R"(["aines","sans-voiture"])");

  EXPECT_EQ(besoins({"mobilite-reduite"}), "null");
  EXPECT_TRUE(a(socle(lieu), "aide-evacuation"));
  EXPECT_FALSE(a(socle(lieu), "sans-voiture"));
  EXPECT_EQ(besoins(Json::array()), "null");
  EXPECT_EQ(reglage("besoins"), std::nullopt);
  EXPECT_EQ(lire_besoins(), "[]");
  EXPECT_FALSE(a(socle(lieu), "aide-evacuation"));

  // A task already done stays when the need goes.
  EXPECT_EQ(besoins({"mobilite-reduite"}), "null");
  ASSERT_TRUE(foyer.ecrire([&](Base& b) {
    return b.executer("UPDATE taches SET fait_le = '2026-01-01' WHERE cle = 'aide-evacuation'");
  }));
  EXPECT_EQ(besoins(Json::array()), "null");
  EXPECT_TRUE(a(socle(lieu), "aide-evacuation"));
  choisir_langue("en");
  EXPECT_EQ(besoins({"aines", "x"}), "REJET: Unknown need: x");
}

TEST_F(CommandesConduites, ChoicesAreRefusedWhileTheVaultIsLocked) {
  ASSERT_TRUE(foyer.revenir_en_memoire());
  EXPECT_TRUE(conduites({"rester"}).starts_with("REJET: "));
  EXPECT_TRUE(besoins({"aines"}).starts_with("REJET: "));
}

}  // namespace
}  // namespace kavelo::app
