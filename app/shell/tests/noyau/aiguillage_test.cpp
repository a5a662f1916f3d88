#include "noyau/aiguillage.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <future>
#include <new>
#include <optional>

#include "appel.hpp"
#include "commandes/arguments.hpp"
#include "commandes/reponses.hpp"
#include "langue.hpp"
#include "noyau/etats.hpp"

// Counts the allocations of this test program, to show that the selection makes none.
// The replacements pair malloc with free themselves; g++ cannot see that once inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<long> g_allocations{0};
}
void* operator new(std::size_t taille) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(taille == 0 ? 1 : taille)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace kavelo::app {
namespace {

using test::Appel;

TEST(Aiguillage, OnlyTheExactBytesOfAKnownNameSelectACommand) {
  // Known household commands answer, here that their state is missing.
  plateforme::RegistreEtats registre;
  installer_registre_etats(&registre);
  struct Cas {
    std::string nom;
    bool connu;
  };
  const std::vector<Cas> cas = {
      {"definir_langue", true},
      {"", false},
      {"de", false},
      {std::string(34, 'a'), false},
      {"SAC", false},
      {"Definir_langue", false},
      {"DEFINIR_LANGUE", false},
      {"definir_langue ", false},
      {" definir_langue", false},
      {"definir_langues", false},
      {"definir_", false},
      {"definir_langu", false},
      {"sac", true},
      {"sacs", false},
      {"Sac", false},
      {std::string("definir_langue\0", 15), false},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(trouver_commande(c.nom) != nullptr, c.connu) << '"' << c.nom << '"';
    Appel a;
    EXPECT_EQ(aiguiller_commande(a.requete(c.nom, Json{{"langue", "fr"}})), c.connu) << c.nom;
    // An unknown name is left unanswered: the shell answers it.
    EXPECT_EQ(a.reponse.has_value(), c.connu) << c.nom;
  }
  installer_registre_etats(nullptr);
}

TEST(Aiguillage, EveryRowIsFoundByItsOwnName) {
  for (const Commande& c : table_commandes()) {
    const Commande* trouvee = trouver_commande(c.nom);
    ASSERT_NE(trouvee, nullptr) << c.nom;
    EXPECT_EQ(trouvee->gestionnaire, c.gestionnaire);
  }
}

TEST(Aiguillage, SelectionAllocatesNothing) {
  const std::string noms[] = {"definir_langue", "definir_langues", "SAC", std::string(33, 'x'), ""};
  const long avant = g_allocations.load();
  std::size_t trouves = 0;
  for (int i = 0; i < 1000; ++i) {
    for (const auto& n : noms) trouves += trouver_commande(n) != nullptr;
  }
  EXPECT_EQ(g_allocations.load() - avant, 0);
  EXPECT_EQ(trouves, 1000u);
}

TEST(Aiguillage, AnAsynchronousCommandAnswersLaterFromTheTaskPool) {
  std::promise<Reponse> reponse;
  RequetePage r;
  r.nom = "essai";
  r.canal = CanalReponse([&](Reponse rep) { reponse.set_value(std::move(rep)); });
  std::promise<void> liberer;
  auto libere = liberer.get_future().share();
  lancer_commande(std::move(r), [libere](RequetePage requete) {
    libere.wait();  // the starter has returned before the work starts
    repondre_json(requete, Json{{"ok", true}});
  });
  liberer.set_value();
  auto f = reponse.get_future();
  ASSERT_EQ(f.wait_for(std::chrono::seconds(5)), std::future_status::ready);
  EXPECT_EQ(std::get<std::string>(f.get().contenu), "{\"ok\":true}");
}

TEST(Arguments, AKeyGivenTwiceIsRefusedWithTheReadersDuplicateFieldError) {
  Appel a;
  RequetePage r = a.requete("definir_langue", Json{{"langue", "en"}});
  r.doublons = {{"langue", "langue"}};
  aiguiller_commande(std::move(r));
  ASSERT_TRUE(a.reponse);
  EXPECT_FALSE(a.reponse->succes);
  EXPECT_EQ(std::get<std::string>(a.reponse->contenu),
            "\"invalid args `langue` for command `definir_langue`: duplicate field `langue`\"");

  // A duplicate inside another argument leaves this one alone: the command
  // runs and takes its language, and only the other argument is refused.
  const auto avec_doublon = [](Appel& a) {
    RequetePage r =
        a.requete("definir_langue", Json{{"langue", "en"}, {"details", Json::object()}});
    r.doublons = {{"details", "article_id"}};
    return r;
  };
  choisir_langue("fr");
  Appel b;
  aiguiller_commande(avec_doublon(b));
  ASSERT_TRUE(b.reponse);
  EXPECT_TRUE(b.reponse->succes) << std::get<std::string>(b.reponse->contenu);
  EXPECT_TRUE(anglais());
  choisir_langue("fr");

  Appel c;
  const RequetePage en_main = avec_doublon(c);
  auto langue = lire_argument<std::string>(en_main, "langue");
  ASSERT_TRUE(langue.has_value()) << langue.error().texte();
  EXPECT_EQ(*langue, "en");
  auto details = lire_argument<Json>(en_main, "details");
  ASSERT_FALSE(details.has_value());
  EXPECT_EQ(details.error().texte(),
            "invalid args `details` for command `definir_langue`: duplicate field `article_id`");
}

}  // namespace
}  // namespace kavelo::app
