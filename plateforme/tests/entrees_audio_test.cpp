#include "entrees_audio.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <thread>

#include "dossier_temporaire.hpp"
#include "serveur_son.hpp"

namespace kavelo::plateforme {
namespace {

using test::ServeurSonEssai;
using test::SourceEssai;

class EntreesAudio : public ::testing::Test {
 protected:
  static void brancher(const ServeurSonEssai& serveur) {
    ASSERT_TRUE(serveur.pret()) << serveur.journal();
    ::setenv("PULSE_SERVER", serveur.adresse().c_str(), 1);
  }
};

TEST_F(EntreesAudio, TheInputsAreTheServersSourcesInItsOrderWithoutTheOutputsMonitor) {
  ServeurSonEssai serveur({{"usb", "Carte USB"}, {"interne", "Micro interne", "s24le", 44100, 2},
                           {"double", "Micro interne", "float32le", 48000, 1}},
                          "interne");
  ASSERT_NO_FATAL_FAILURE(brancher(serveur));
  auto entrees = lister_entrees_audio();
  ASSERT_TRUE(entrees) << entrees.error().texte();
  std::vector<std::string> descriptions;
  for (const EntreeAudio& e : *entrees) descriptions.push_back(e.description);
  EXPECT_EQ(descriptions, (std::vector<std::string>{"Carte USB", "Micro interne", "Micro interne"}));

  auto defaut = entree_audio_par_defaut();
  ASSERT_TRUE(defaut);
  EXPECT_EQ(defaut->nom, "interne");

  struct Cas {
    std::size_t rang;
    ConfigurationAudio attendue;
  };
  for (const Cas& cas : {Cas{0, {1, 16000, "i16"}}, Cas{1, {2, 44100, "i24"}}, Cas{2, {1, 48000, "f32"}}}) {
    auto configuration = configuration_entree((*entrees)[cas.rang]);
    ASSERT_TRUE(configuration) << configuration.error().texte();
    EXPECT_EQ(configuration->canaux, cas.attendue.canaux) << cas.rang;
    EXPECT_EQ(configuration->taux, cas.attendue.taux) << cas.rang;
    EXPECT_EQ(configuration->format, cas.attendue.format) << cas.rang;
  }
}

TEST_F(EntreesAudio, AnOutputsMonitorIsNoDefaultInput) {
  ServeurSonEssai serveur({}, "-");
  ASSERT_NO_FATAL_FAILURE(brancher(serveur));
  auto entrees = lister_entrees_audio();
  ASSERT_TRUE(entrees) << entrees.error().texte();
  EXPECT_TRUE(entrees->empty());
  EXPECT_FALSE(entree_audio_par_defaut());
}

TEST_F(EntreesAudio, WithoutAServerTheListFailsAndThereIsNoDefault) {
  test::DossierTemporaire vide;
  ::setenv("PULSE_SERVER", ("unix:" + (vide / "aucun").string()).c_str(), 1);
  EXPECT_FALSE(lister_entrees_audio());
  EXPECT_FALSE(entree_audio_par_defaut());
}

TEST_F(EntreesAudio, AStreamDeliversTheFedSamplesAndNothingAfterItIsReleased) {
  ServeurSonEssai serveur({{"micro", "Micro", "s16le", 48000, 2}});
  ASSERT_NO_FATAL_FAILURE(brancher(serveur));
  auto entree = entree_audio_par_defaut();
  ASSERT_TRUE(entree);
  auto configuration = configuration_entree(*entree);
  ASSERT_TRUE(configuration);

  std::mutex verrou;
  std::condition_variable cv;
  std::string recu;
  bool apres_fin = false;
  bool fini = false;
  auto flux = FluxAudio::construire(
      *entree, *configuration,
      [&](std::span<const std::byte> octets) {
        std::lock_guard l(verrou);
        if (fini) apres_fin = true;
        recu.append(reinterpret_cast<const char*>(octets.data()), octets.size());
        cv.notify_all();
      },
      [](const std::string&) {});
  ASSERT_TRUE(flux) << flux.error().texte();
  ASSERT_TRUE((*flux)->demarrer());

  const std::string envoye = test::sinus_s16(0.5, 48000, 2, 0.5);
  ASSERT_TRUE(serveur.nourrir("micro", envoye));
  {
    std::unique_lock l(verrou);
    ASSERT_TRUE(cv.wait_for(l, std::chrono::seconds(10), [&] { return recu.size() >= envoye.size(); }))
        << recu.size();
    EXPECT_EQ(recu, envoye);
  }
  flux->reset();
  {
    std::lock_guard l(verrou);
    fini = true;
  }
  // Small enough for the pipe alone: a released stream has no reader to wait for.
  ASSERT_TRUE(serveur.nourrir("micro", test::sinus_s16(0.1, 48000, 2, 0.5)));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  std::lock_guard l(verrou);
  EXPECT_FALSE(apres_fin);
}

// Whether sound can be heard: the server's outputs, its stand-in for none,
// and with no server the kernel's list of cards.
TEST_F(EntreesAudio, AnOutputIsOneTheServerPlaysOnOrElseASoundCard) {
  struct Cas {
    const char* nom;
    std::vector<std::string> sorties;
    bool attendue;
  };
  for (const Cas& c : {Cas{"an output", {"sortie"}, true}, Cas{"its stand-in for none", {"auto_null"}, false},
                       Cas{"the stand-in and a card", {"auto_null", "carte"}, true}, Cas{"no output", {}, false}}) {
    auto serveur = ServeurSonEssai::avec_sorties(c.sorties);
    ASSERT_NO_FATAL_FAILURE(brancher(*serveur));
    EXPECT_EQ(sortie_audio_presente("/nonexistent"), c.attendue) << c.nom;
  }

  // No server to reach: the cards the kernel lists.
  test::DossierTemporaire dossier;
  ::setenv("PULSE_SERVER", ("unix:" + (dossier.chemin() / "sans-serveur").string()).c_str(), 1);
  struct Liste {
    const char* contenu;
    bool attendue;
  };
  for (const Liste& l : {Liste{" 0 [PCH            ]: HDA-Intel - HDA Intel PCH\n"
                               "                      HDA Intel PCH at 0xf7f10000 irq 32\n",
                               true},
                         Liste{"--- no soundcards ---\n", false}, Liste{"", false}}) {
    std::ofstream(dossier.chemin() / "cards") << l.contenu;
    EXPECT_EQ(sortie_audio_presente(dossier.chemin() / "cards"), l.attendue) << l.contenu;
  }
  EXPECT_FALSE(sortie_audio_presente(dossier.chemin() / "absent"));
}

}  // namespace
}  // namespace kavelo::plateforme
