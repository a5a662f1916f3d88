#include <gtest/gtest.h>

#include "base/reglages.hpp"
#include "commandes_foyer_essai.hpp"
#include "preparation/commandes_preparation.hpp"

namespace kavelo::app {
namespace {

using test::CommandesFoyer;

TEST_F(CommandesFoyer, ThePreparationCatalogueFollowsTheHouseholdsTerritory) {
  const auto compter = [&] {
    const Json c = Json::parse(texte(appeler(catalogue_preparation, "catalogue_preparation")));
    return std::make_pair(c["scenarios"].size(), c["expositions"].size());
  };
  EXPECT_EQ(compter(), std::make_pair(std::size_t{19}, std::size_t{11}));
  ASSERT_TRUE(
      foyer.ecrire([](moteur::Base& b) { return moteur::ecrire_reglage(b, "territoire", "us"); }));
  EXPECT_EQ(compter(), std::make_pair(std::size_t{18}, std::size_t{8}));
  ASSERT_TRUE(
      foyer.ecrire([](moteur::Base& b) { return moteur::ecrire_reglage(b, "territoire", "uk"); }));
  EXPECT_EQ(compter(), std::make_pair(std::size_t{12}, std::size_t{4}));
}

}  // namespace
}  // namespace kavelo::app
