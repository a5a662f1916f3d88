#include "trousseau.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

namespace kavelo::plateforme {
namespace {

using Genre = ErreurTrousseau::Genre;

class TrousseauReel : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only ever against the throw-away keyring of avec_trousseau.sh.
    ASSERT_NE(::getenv("KAVELO_TROUSSEAU_PRIVE"), nullptr) << "run through ctest";
  }
};

TEST_F(TrousseauReel, StoresReadsReplacesAndDeletesBinarySecrets) {
  auto entree = EntreeTrousseau::creer("Kavelo", "coffre-a1b2c3d4e5f60718");
  ASSERT_TRUE(entree);
  std::vector<std::uint8_t> secret(32);
  for (std::size_t i = 0; i < secret.size(); ++i)
    secret[i] = static_cast<std::uint8_t>(i * 37);  // zeros included
  ASSERT_TRUE(entree->stocker(secret)) << entree->stocker(secret).error().texte;
  auto lu = entree->lire();
  ASSERT_TRUE(lu) << lu.error().texte;
  EXPECT_EQ(*lu, secret);

  const std::vector<std::uint8_t> autre(31, 0xAB);
  ASSERT_TRUE(entree->stocker(autre));
  EXPECT_EQ(entree->lire().value(), autre);

  ASSERT_TRUE(entree->supprimer());
  auto apres = entree->lire();
  ASSERT_FALSE(apres);
  EXPECT_EQ(apres.error().genre, Genre::Absente);
  auto encore = entree->supprimer();
  ASSERT_FALSE(encore);
  EXPECT_EQ(encore.error().genre, Genre::Absente);
}

TEST_F(TrousseauReel, EntriesAreNamedByServiceAndUser) {
  auto a = EntreeTrousseau::creer("Kavelo", "coffre-1111111111111111");
  auto b = EntreeTrousseau::creer("Kavelo", "coffre-2222222222222222");
  auto c = EntreeTrousseau::creer("Autre", "coffre-1111111111111111");
  ASSERT_TRUE(a && b && c);
  ASSERT_TRUE(a->stocker(std::vector<std::uint8_t>{1}));
  ASSERT_TRUE(b->stocker(std::vector<std::uint8_t>{2}));
  EXPECT_EQ(a->lire().value(), std::vector<std::uint8_t>{1});
  EXPECT_EQ(b->lire().value(), std::vector<std::uint8_t>{2});
  EXPECT_EQ(c->lire().error().genre, Genre::Absente);
  ASSERT_TRUE(a->supprimer());
  EXPECT_EQ(b->lire().value(), std::vector<std::uint8_t>{2});
  ASSERT_TRUE(b->supprimer());
}

}  // namespace
}  // namespace kavelo::plateforme
