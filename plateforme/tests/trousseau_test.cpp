#include "trousseau.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>

namespace kavelo::plateforme {
namespace {

using Genre = ErreurTrousseau::Genre;

TEST(Trousseau, WithoutASecretServiceEveryOperationSaysSoQuickly) {
  // No session bus at all at this address.
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kavelo-sans-bus", 1);
  auto entree = EntreeTrousseau::creer("Kavelo", "coffre-0011223344556677");
  ASSERT_TRUE(entree);
  const auto debut = std::chrono::steady_clock::now();
  const std::vector<std::uint8_t> secret(32, 7);
  auto stocke = entree->stocker(secret);
  auto lu = entree->lire();
  auto supprime = entree->supprimer();
  for (const ErreurTrousseau* e : {&stocke.error(), &lu.error(), &supprime.error()}) {
    EXPECT_EQ(e->genre, Genre::Indisponible);
    EXPECT_TRUE(e->texte.starts_with("aucun service de secrets ne répond : ")) << e->texte;
  }
  EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(30));
}

TEST(Trousseau, WithoutASessionBusNoneIsStartedForIt) {
  ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
  ::setenv("XDG_RUNTIME_DIR", "/nonexistent/kavelo-sans-session", 1);
  auto entree = EntreeTrousseau::creer("Kavelo", "coffre-0011223344556677");
  auto lu = entree->lire();
  ASSERT_FALSE(lu);
  EXPECT_EQ(lu.error().genre, Genre::Indisponible);
  EXPECT_EQ(lu.error().texte, "aucun service de secrets ne répond : pas de bus de session");
}

TEST(Trousseau, AnEntryNeedsBothNames) {
  EXPECT_FALSE(EntreeTrousseau::creer("", "coffre-1"));
  EXPECT_FALSE(EntreeTrousseau::creer("Kavelo", ""));
}

}  // namespace
}  // namespace kavelo::plateforme
