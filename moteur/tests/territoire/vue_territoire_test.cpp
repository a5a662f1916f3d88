#include "territoire/vue_territoire.hpp"

#include <gtest/gtest.h>

#include <map>

#include "base/foyer.hpp"
#include "base/reglages.hpp"

namespace kavelo::moteur {
namespace {

TEST(VueTerritoire, NewHouseholdIsFranceWithItsFiveNumbers) {
  auto base = ouvrir_base_en_memoire();
  ASSERT_TRUE(base);
  auto vue = lire_vue_territoire(*base);
  ASSERT_TRUE(vue) << vue.error().texte();
  EXPECT_EQ(
      json_compact(json_personnels(*vue)),
      R"({"id":"fr","etat":null,"comte":null,"unites":"metrique","numeros_urgence":[)"
      R"({"id":"samu","numero":"15","service":"SAMU","court":"SAMU","detail":null},)"
      R"({"id":"police","numero":"17","service":"Police, gendarmerie","court":"Police","detail":null},)"
      R"({"id":"pompiers","numero":"18","service":"Pompiers","court":"Pompiers","detail":null},)"
      R"({"id":"europe","numero":"112","service":"Numéro d'urgence européen","court":"Europe","detail":null},)"
      R"({"id":"sms","numero":"114","service":"Urgence par SMS","court":"SMS","detail":"Sourds, malentendants"}],)"
      R"("region_radio":"EU_868"})");
}

TEST(VueTerritoire, FollowsTheStoredTerritoryAndGivesItsAreaAsStored) {
  struct Cas {
    std::map<std::string, std::string> reglages;
    const char* id;
    std::optional<std::string> etat, comte;
    const char* unites;
    std::vector<std::string> numeros;
    const char* region;
  };
  const Cas cas[] = {
      {{{"territoire", "US"}, {"etat", "ca"}, {"comte", " Marin "}},
       "us",
       "ca",
       " Marin ",
       "imperial",
       {"911", "1-800-222-1222", "988"},
       "US"},
      {{{"territoire", " uk "}, {"etat", "SCT"}},
       "uk",
       "SCT",
       std::nullopt,
       "britannique",
       {"999", "112", "111", "101", "999"},
       "EU_868"},
      // France never shows a state or a county, even left over.
      {{{"territoire", "fr"}, {"etat", "CA"}, {"comte", "Marin"}},
       "fr",
       std::nullopt,
       std::nullopt,
       "metrique",
       {"15", "17", "18", "112", "114"},
       "EU_868"},
      {{{"territoire", "gb"}},
       "fr",
       std::nullopt,
       std::nullopt,
       "metrique",
       {"15", "17", "18", "112", "114"},
       "EU_868"},
      {{{"territoire", ""}},
       "fr",
       std::nullopt,
       std::nullopt,
       "metrique",
       {"15", "17", "18", "112", "114"},
       "EU_868"},
  };
  for (const auto& c : cas) {
    auto base = ouvrir_base_en_memoire();
    ASSERT_TRUE(base);
    for (const auto& [cle, valeur] : c.reglages) ASSERT_TRUE(ecrire_reglage(*base, cle, valeur));
    auto vue = lire_vue_territoire(*base);
    ASSERT_TRUE(vue) << vue.error().texte();
    EXPECT_EQ(vue->id, c.id);
    EXPECT_EQ(vue->etat, c.etat) << c.id;
    EXPECT_EQ(vue->comte, c.comte) << c.id;
    EXPECT_EQ(vue->unites, c.unites);
    EXPECT_EQ(vue->region_radio, c.region);
    std::vector<std::string> numeros;
    for (const auto& n : vue->numeros) numeros.emplace_back(n.numero);
    EXPECT_EQ(numeros, c.numeros) << c.id;
  }
}

TEST(VueTerritoire, ADatabaseFailureIsNotReadAsFrance) {
  auto base = ouvrir_base_en_memoire();
  ASSERT_TRUE(base);
  ASSERT_TRUE(base->executer("DROP TABLE reglages"));
  EXPECT_FALSE(lire_vue_territoire(*base));
}

}  // namespace
}  // namespace kavelo::moteur
