#include "objets/table_objets.hpp"

#include <gtest/gtest.h>

namespace kavelo::radio {
namespace {

std::vector<std::uint64_t> cles(const std::vector<ObjetRadio>& objets) {
  std::vector<std::uint64_t> c;
  for (const auto& o : objets) c.push_back(o.cle);
  return c;
}

TEST(TableObjetsRadio, KeysAndVersionsFollowTheStationsCounter) {
  TableObjetsRadio table{0, {}, 7};
  const auto premier = ajouter_objet_radio(table, RetireObjet{});
  EXPECT_EQ(premier.cle, 7ULL * (1ULL << 32) + 1);
  EXPECT_EQ(premier.version, 1u);
  EXPECT_EQ(premier.auteur, 7u);
  EXPECT_TRUE(fusionner_objet_radio(table, {99, 50, 3, RetireObjet{}}));
  const auto suivant = ajouter_objet_radio(table, RetireObjet{});
  EXPECT_EQ(suivant.version, 51u);
  EXPECT_EQ(suivant.cle & 0xFFFFFFFF, 51u);
  EXPECT_FALSE(chercher_objet_radio(table, 12345, RetireObjet{}));
  EXPECT_EQ(table.compteur, 51u);
  const auto change = chercher_objet_radio(table, premier.cle, ZoneObjet{1, "z", {}});
  ASSERT_TRUE(change);
  EXPECT_EQ(change->version, 52u);
  EXPECT_EQ(table.objets.at(premier.cle), *change);
}

TEST(TableObjetsRadio, MergingKeepsTheHigherVersionThenTheHigherAuthor) {
  TableObjetsRadio table{0, {}, 1};
  EXPECT_TRUE(fusionner_objet_radio(table, {10, 7, 9, RetireObjet{}}));
  EXPECT_FALSE(fusionner_objet_radio(table, {10, 7, 5, ZoneObjet{}}));
  EXPECT_EQ(table.objets.at(10).auteur, 9u);
  const ObjetRadio douze{10, 7, 12, ZoneObjet{}};
  EXPECT_TRUE(fusionner_objet_radio(table, douze));
  EXPECT_FALSE(fusionner_objet_radio(table, douze));
  // A lower version is ignored but still raises the counter.
  table.compteur = 3;
  EXPECT_FALSE(fusionner_objet_radio(table, {10, 6, 99, RetireObjet{}}));
  EXPECT_EQ(table.compteur, 6u);
}

TEST(TableObjetsRadio, ListsWhatAnotherStationLacks) {
  TableObjetsRadio table{0, {}, 1};
  const std::uint64_t a = 100;
  const std::uint64_t b = 200;
  fusionner_objet_radio(table, {b, 5, 2, RetireObjet{}});
  fusionner_objet_radio(table, {a, 3, 2, RetireObjet{}});
  EXPECT_EQ(cles(objets_manquants(table, {{a, 3, 2}, {b, 4, 9}})), (std::vector<std::uint64_t>{b}));
  EXPECT_EQ(cles(objets_manquants(table, {{a, 3, 1}})), (std::vector<std::uint64_t>{a, b}));
  EXPECT_EQ(cles(objets_manquants(table, {{a, 3, 2}, {a, 2, 1}})),
            (std::vector<std::uint64_t>{a, b}));
  EXPECT_EQ(cles(objets_manquants(table, {})), (std::vector<std::uint64_t>{a, b}));
}

}  // namespace
}  // namespace kavelo::radio
