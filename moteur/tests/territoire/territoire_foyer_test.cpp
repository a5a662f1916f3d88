#include "territoire/territoire_foyer.hpp"

#include <gtest/gtest.h>

#include <map>

#include "base/foyer.hpp"
#include "base/reglages.hpp"

namespace kavelo::moteur {
namespace {

using Reglages = std::map<std::string, std::string>;
using TexteFacultatif = std::optional<std::string>;

struct CasTerritoireFoyer {
  const char* nom;
  Reglages reglages;
  TerritoireFoyer attendu;
};

void PrintTo(const CasTerritoireFoyer& c, std::ostream* os) {
  *os << c.nom;
}

class ChargerTerritoireFoyer : public ::testing::TestWithParam<CasTerritoireFoyer> {};

TEST_P(ChargerTerritoireFoyer, ReadsTheAreaOfTheStoredTerritoryAsStored) {
  auto base = ouvrir_base_en_memoire();
  ASSERT_TRUE(base) << base.error().texte();
  for (const auto& [cle, valeur] : GetParam().reglages) {
    ASSERT_TRUE(ecrire_reglage(*base, cle, valeur));
  }
  auto lu = charger_territoire_foyer(*base);
  ASSERT_TRUE(lu) << lu.error().texte();
  EXPECT_EQ(lu->territoire, GetParam().attendu.territoire);
  EXPECT_EQ(lu->division, GetParam().attendu.division);
  EXPECT_EQ(lu->subdivision, GetParam().attendu.subdivision);
}

INSTANTIATE_TEST_SUITE_P(
    Reglages, ChargerTerritoireFoyer,
    ::testing::Values(
        CasTerritoireFoyer{"Vide", {}, {Territoire::France, {}, {}}},
        CasTerritoireFoyer{"DepartementSansTerritoire", {{"departement", "2A"}}, {Territoire::France, "2A", {}}},
        CasTerritoireFoyer{"EtatsUnisEnCapitalesEntreBlancs",
            {{"territoire", " US "}, {"etat", "ca"}, {"comte", ""}, {"departement", "75"}},
            {Territoire::EtatsUnis, "ca", std::string()}},
        CasTerritoireFoyer{"RoyaumeUniAvecCapitale", {{"territoire", "Uk"}}, {Territoire::RoyaumeUni, {}, {}}},
        CasTerritoireFoyer{"EtatsUnisAvecLeSeulComte",
            {{"territoire", "us"}, {"comte", " Marin "}},
            {Territoire::EtatsUnis, {}, " Marin "}},
        CasTerritoireFoyer{"CodeInconnuLitLeDepartement",
            {{"territoire", "gb"}, {"departement", "2a"}, {"etat", "SCT"}},
            {Territoire::France, "2a", {}}},
        CasTerritoireFoyer{"CodeVide", {{"territoire", ""}, {"departement", ""}}, {Territoire::France, "", {}}},
        CasTerritoireFoyer{"FranceIgnoreEtatEtComteRestes",
            {{"territoire", "fr"}, {"etat", "CA"}, {"comte", "Marin"}},
            {Territoire::France, {}, {}}}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(TerritoireFoyer, DatabaseFailuresArePassedOnNeverTurnedIntoFrance) {
  auto base = ouvrir_base_en_memoire();
  ASSERT_TRUE(base);
  ASSERT_TRUE(base->executer("DROP TABLE reglages"));
  EXPECT_FALSE(charger_territoire_foyer(*base));
  EXPECT_FALSE(lire_departement(*base));
  EXPECT_FALSE(lire_etat_et_comte(*base));
}

TEST(TerritoireFoyer, StateAndCountyAreReadWhateverTheTerritory) {
  auto base = ouvrir_base_en_memoire();
  ASSERT_TRUE(base);
  ASSERT_TRUE(ecrire_reglage(*base, "etat", "SCT"));
  auto lu = lire_etat_et_comte(*base);
  ASSERT_TRUE(lu);
  EXPECT_EQ(lu->etat, TexteFacultatif("SCT"));
  EXPECT_EQ(lu->comte, TexteFacultatif());
  auto departement = lire_departement(*base);
  ASSERT_TRUE(departement);
  EXPECT_EQ(*departement, TexteFacultatif());
}

}  // namespace
}  // namespace kavelo::moteur
