#include "territoire/choix_territoire.hpp"

#include <gtest/gtest.h>

#include "base/reglages.hpp"
#include "foyer_essai.hpp"
#include "territoire/changement_territoire.hpp"

namespace kavelo::moteur {
namespace {

using namespace test_foyer;
using Genre = ErreurTerritoire::Genre;
using Texte = std::optional<std::string_view>;

std::string e_accents(std::size_t n) {
  std::string t;
  for (std::size_t i = 0; i < n; ++i) t += "é";
  return t;
}

TEST(ValiderChoixTerritoire, ChecksTheAreaOfEachTerritory) {
  const std::string comte80 = e_accents(80);
  const std::string comte81 = e_accents(81);
  struct Cas {
    Territoire territoire;
    Texte etat, comte;
    std::optional<Genre> refus;  // none: accepted
    std::string code;            // carried by the refusal, or the stored state
    std::optional<std::string> comte_garde;
  };
  const Cas cas[] = {
      {Territoire::France, {}, {}, {}, "", {}},
      {Territoire::France, "", "   ", {}, "", {}},
      {Territoire::France, "75", {}, Genre::EtatHorsEtatsUnis, "", {}},
      {Territoire::France, {}, "Marin", Genre::EtatHorsEtatsUnis, "", {}},
      {Territoire::EtatsUnis, " ca ", " Marin ", {}, "CA", "Marin"},
      {Territoire::EtatsUnis, "dc", {}, {}, "DC", {}},
      {Territoire::EtatsUnis, {}, {}, {}, "", {}},
      {Territoire::EtatsUnis, " California ", {}, Genre::EtatInconnu, "California", {}},
      // The state is checked before the county's length.
      {Territoire::EtatsUnis, "PR", comte81, Genre::EtatInconnu, "PR", {}},
      {Territoire::EtatsUnis, "CA", comte80, {}, "CA", comte80},
      {Territoire::EtatsUnis, "CA", comte81, Genre::ComteTropLong, "", {}},
      {Territoire::EtatsUnis, " ", "Marin", Genre::ComteSansEtat, "", {}},
      {Territoire::RoyaumeUni, "sct", "Highland", {}, "SCT", "Highland"},
      {Territoire::RoyaumeUni, "Scotland", {}, Genre::NationInconnue, "Scotland", {}},
      {Territoire::RoyaumeUni, {}, "Highland", Genre::ConseilSansNation, "", {}},
      {Territoire::RoyaumeUni, "WLS", comte81, Genre::ConseilTropLong, "", {}},
  };
  for (const auto& c : cas) {
    auto choix = valider_choix_territoire(c.territoire, c.etat, c.comte);
    const std::string trace = std::string(c.etat.value_or("-")) + " / " +
                              std::string(c.comte.value_or("-")).substr(0, 20);
    if (c.refus) {
      ASSERT_FALSE(choix) << trace;
      const auto* e = std::get_if<ErreurTerritoire>(&choix.error().source());
      ASSERT_NE(e, nullptr) << trace;
      EXPECT_EQ(e->genre, *c.refus) << trace;
      EXPECT_EQ(e->code, c.code) << trace;
      continue;
    }
    ASSERT_TRUE(choix) << trace << ": " << choix.error().texte();
    EXPECT_EQ(choix->etat.value_or(""), c.code) << trace;
    EXPECT_EQ(choix->comte, c.comte_garde) << trace;
  }
}

class ChoixTerritoireEssai : public FoyerEssai {
 protected:
  EtatFoyer& foyer() {
    if (!foyer_) foyer_.emplace(std::move(base));
    return *foyer_;
  }
  std::optional<std::string> reglage(std::string_view cle) {
    return foyer().lire([&](Base& b) { return valeur(lire_reglage(b, cle)); });
  }
  void executer_sql(std::string_view texte) {
    foyer().lire([&](Base& b) {
      executer(b, texte);
      return 0;
    });
  }
  std::optional<EtatFoyer> foyer_;
};

TEST_F(ChoixTerritoireEssai, StoresTheCodesAndTheTrimmedCountyAndAnswersTheView) {
  auto vue = enregistrer_choix_territoire(foyer(), " US ", " ca ", " Marin ");
  ASSERT_TRUE(vue) << vue.error().texte();
  EXPECT_EQ(reglage("territoire"), "us");
  EXPECT_EQ(reglage("etat"), "CA");
  EXPECT_EQ(reglage("comte"), "Marin");
  EXPECT_EQ(vue->etat, "CA");
  EXPECT_EQ(vue->comte, "Marin");
  EXPECT_EQ(vue->unites, "imperial");
  EXPECT_EQ(vue->region_radio, "US");

  // Back to France: state and county go, the département is not touched.
  executer_sql("INSERT INTO reglages VALUES ('departement', '2A')");
  ASSERT_TRUE(enregistrer_choix_territoire(foyer(), "fr", "", {}));
  EXPECT_EQ(reglage("territoire"), "fr");
  EXPECT_EQ(reglage("etat"), std::nullopt);
  EXPECT_EQ(reglage("comte"), std::nullopt);
  EXPECT_EQ(reglage("departement"), "2A");
}

TEST_F(ChoixTerritoireEssai, ARefusalLeavesTheSettingsAsTheyWere) {
  ASSERT_TRUE(enregistrer_choix_territoire(foyer(), "us", "CA", "Marin"));
  struct Cas {
    const char* id;
    Texte etat, comte;
    Genre genre;
  };
  const Cas cas[] = {
      {"de", {}, {}, Genre::TerritoireInconnu},
      {"fr", "75", {}, Genre::EtatHorsEtatsUnis},
      {"us", "California", {}, Genre::EtatInconnu},
      {"uk", "Scotland", {}, Genre::NationInconnue},
  };
  for (const auto& c : cas) {
    auto vue = enregistrer_choix_territoire(foyer(), c.id, c.etat, c.comte);
    ASSERT_FALSE(vue) << c.id;
    const auto* e = std::get_if<ErreurTerritoire>(&vue.error().source());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->genre, c.genre);
    EXPECT_EQ(reglage("territoire"), "us");
    EXPECT_EQ(reglage("etat"), "CA");
    EXPECT_EQ(reglage("comte"), "Marin");
  }
}

class ChoixAvecChangement : public ChoixTerritoireEssai {
 protected:
  void SetUp() override {
    sql("INSERT INTO habitations (id, nom, role) VALUES (1, 'Maison', 'principal');"
        "INSERT INTO habitation_scenarios VALUES (1, 'submersion');");
  }
};

TEST_F(ChoixAvecChangement, PendingChangeIsReplacedKeptOrRemovedWithTheChoice) {
  ASSERT_TRUE(enregistrer_choix_territoire(foyer(), "us", {}, {}));
  const auto liste = reglage(kCleChangementTerritoire);
  ASSERT_TRUE(liste);
  EXPECT_NE(liste->find("\"submersion\""), std::string::npos);

  // The same territory again, with another state: the list stays as it was.
  ASSERT_TRUE(enregistrer_choix_territoire(foyer(), "US", "NY", {}));
  EXPECT_EQ(reglage(kCleChangementTerritoire), liste);
  EXPECT_EQ(reglage("etat"), "NY");

  // A change that lists nothing removes it.
  executer_sql("DELETE FROM habitation_scenarios");
  ASSERT_TRUE(enregistrer_choix_territoire(foyer(), "uk", {}, {}));
  EXPECT_EQ(reglage(kCleChangementTerritoire), std::nullopt);
}

TEST_F(ChoixAvecChangement, AFailureWritingThePendingChangeKeepsTheOldTerritory) {
  ASSERT_TRUE(enregistrer_choix_territoire(foyer(), "fr", {}, {}));
  executer_sql(
      "CREATE TEMP TRIGGER refuser_changement BEFORE INSERT ON main.reglages "
      "WHEN NEW.cle = 'changement_territoire' BEGIN SELECT RAISE(ABORT, 'disque plein'); END");
  auto vue = enregistrer_choix_territoire(foyer(), "us", "CA", "Marin");
  ASSERT_FALSE(vue);
  EXPECT_NE(vue.error().texte().find("disque plein"), std::string::npos);
  EXPECT_EQ(reglage("territoire"), "fr");
  EXPECT_EQ(reglage("etat"), std::nullopt);
  EXPECT_EQ(reglage("comte"), std::nullopt);
  EXPECT_EQ(reglage(kCleChangementTerritoire), std::nullopt);
}

}  // namespace
}  // namespace kavelo::moteur
