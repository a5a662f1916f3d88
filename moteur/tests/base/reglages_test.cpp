/*
 * Checks that named settings can be written, read, replaced and removed in the household database,
 * and that bad text and database errors come back as errors. Each test starts on a fresh in-memory
 * base and goes through the settings functions, with raw SQL to count rows or to set up a bad
 * state. The last-backup functions are checked against the plain reader, since they store under an
 * ordinary key.
 */
#include "base/reglages.hpp"

#include <gtest/gtest.h>

#include "aide_foyer.hpp"
#include "base/foyer.hpp"

namespace kavelo::moteur {
namespace {

using namespace test_foyer;

class Reglages : public ::testing::Test {
 protected:
  void SetUp() override {
    auto b = ouvrir_base_en_memoire();
    ASSERT_TRUE(b) << b.error().texte();
    base_.emplace(std::move(*b));
  }
  // Tells an absent key (nullopt) from a stored empty text. A read error is recorded as a test
  // failure and then also gives nullopt.
  std::optional<std::string> lire(std::string_view cle) {
    auto v = lire_reglage(*base_, cle);
    EXPECT_TRUE(v) << v.error().texte();
    return v ? *v : std::nullopt;
  }
  std::optional<Base> base_;
};

TEST_F(Reglages, WriteReadReplaceAndRemove) {
  EXPECT_EQ(lire("territoire"), std::nullopt);

  ASSERT_TRUE(ecrire_reglage(*base_, "territoire", "FR"));
  ASSERT_TRUE(ecrire_reglage(*base_, "territoire", "US"));
  ASSERT_TRUE(ecrire_reglage(*base_, "etat", "l'Île « été »"));
  EXPECT_EQ(lire("territoire"), "US");
  EXPECT_EQ(lire("etat"), "l'Île « été »");
  // Three writes but two rows: the second write of territoire replaced FR with US.
  EXPECT_EQ(compter(*base_, "SELECT count(*) FROM reglages"), 2);

  // An empty text is a value, not an absence.
  ASSERT_TRUE(ecrire_reglage(*base_, "comte", ""));
  EXPECT_EQ(lire("comte"), std::string());

  ASSERT_TRUE(ecrire_reglage(*base_, "comte", std::nullopt));
  EXPECT_EQ(lire("comte"), std::nullopt);
  ASSERT_TRUE(supprimer_reglage(*base_, "territoire"));
  EXPECT_EQ(lire("territoire"), std::nullopt);
  EXPECT_EQ(lire("etat"), "l'Île « été »");

  // Removing what is not set changes nothing and is no error.
  ASSERT_TRUE(supprimer_reglage(*base_, "jamais"));
  ASSERT_TRUE(ecrire_reglage(*base_, "jamais", std::nullopt));
  EXPECT_EQ(compter(*base_, "SELECT count(*) FROM reglages"), 1);
}

TEST_F(Reglages, LastBackupKey) {
  EXPECT_EQ(*lire_derniere_sauvegarde(*base_), std::nullopt);
  ASSERT_TRUE(ecrire_derniere_sauvegarde(*base_, "2024-03-05 18:42:07"));
  EXPECT_EQ(lire("derniere_sauvegarde"), "2024-03-05 18:42:07");
  ASSERT_TRUE(ecrire_derniere_sauvegarde(*base_, std::nullopt));
  EXPECT_EQ(*lire_derniere_sauvegarde(*base_), std::nullopt);
}

TEST_F(Reglages, ValueThatIsNotUtf8IsAnError) {
  // 41 is the letter A, C3 announces a two-byte character and 28 cannot continue it, so the text
  // is invalid after the A. The cast keeps the bytes as they are.
  executer(*base_, "INSERT INTO reglages VALUES ('abime', CAST(x'41C328' AS TEXT))");
  auto v = lire_reglage(*base_, "abime");
  ASSERT_FALSE(v);
  EXPECT_EQ(v.error().texte(), "texte non UTF-8 dans la colonne valeur");
}

TEST_F(Reglages, DatabaseErrorsAreGiven) {
  executer(*base_, "DROP TABLE reglages");
  auto v = lire_reglage(*base_, "territoire");
  ASSERT_FALSE(v);
  EXPECT_EQ(v.error().texte(), "no such table: reglages");
  EXPECT_FALSE(ecrire_reglage(*base_, "territoire", "FR"));
  EXPECT_FALSE(supprimer_reglage(*base_, "territoire"));
}

}  // namespace
}  // namespace kavelo::moteur
