// The routing state's stop and the idle watchdog, over a child process that
// stands for the service.
#include "itineraires/etat_itineraires.hpp"

#include <gtest/gtest.h>
#include <signal.h>

#include <thread>

#include "assistant/etat_assistant.hpp"
#include "dossier_temporaire.hpp"

namespace kavelo::app {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A running `sleep` recorded in the slot as the service, with its pid file.
pid_t installer_service_essai(EtatItineraires& etat) {
  const fs::path journal = etat.donnees / "index" / "journaux" / "valhalla.log";
  fs::create_directories(journal.parent_path());
  auto p = plateforme::lancer_processus({"/bin/sleep", {"100"}, {}, journal, journal});
  EXPECT_TRUE(p);
  const pid_t pid = p->pid();
  (void)ecrire_pid_outil(journal, *p);
  std::lock_guard garde(etat.verrou_service);
  etat.service = ProcessusOutil{std::move(*p), journal};
  return pid;
}

bool vivant(pid_t pid) { return ::kill(pid, 0) == 0; }

TEST(EtatItineraires, TheStopEndsTheServiceRemovesItsPidFileAndForgetsTheLastUse) {
  test::DossierTemporaire d;
  EtatItineraires etat(d.chemin(), d / "donnees");
  arreter_service_itineraires(etat);  // nothing running: nothing to do
  const pid_t pid = installer_service_essai(etat);
  etat.noter_usage();
  arreter_service_itineraires(etat);
  EXPECT_FALSE(vivant(pid));  // reaped by the stop
  EXPECT_FALSE(etat.service);
  EXPECT_FALSE(etat.dernier_usage);
  EXPECT_FALSE(fs::exists(d / "donnees" / "index" / "journaux" / "valhalla.pid"));
  EXPECT_EQ(etat.arrets_demandes.load(), 0);
}

TEST(EtatItineraires, TheWatchdogStopsOnlyAnIdleServiceWhoseLockIsFree) {
  test::DossierTemporaire d;
  EtatItineraires etat(d.chemin(), d / "donnees");
  const pid_t pid = installer_service_essai(etat);

  // Never used since its start: no instant, nothing to compare.
  verifier_inactivite_itineraires(etat, 0s);
  EXPECT_TRUE(vivant(pid));
  etat.noter_usage();
  verifier_inactivite_itineraires(etat, 3600s);
  EXPECT_TRUE(vivant(pid));
  std::this_thread::sleep_for(20ms);
  {
    // A start or a stop holds the lock: the tick passes.
    std::lock_guard garde(etat.verrou_service);
    std::thread tic([&] { verifier_inactivite_itineraires(etat, 0s); });
    tic.join();
  }
  EXPECT_TRUE(vivant(pid));
  verifier_inactivite_itineraires(etat, 0s);
  EXPECT_FALSE(vivant(pid));
  EXPECT_FALSE(etat.service);
  EXPECT_FALSE(etat.dernier_usage);
}

TEST(EtatItineraires, TheAssistantsWatchdogThreadStopsTheRoutingServiceWithItsLimit) {
  test::DossierTemporaire d;
  auto etat = std::make_shared<EtatItineraires>(d.chemin(), d / "donnees");
  const pid_t pid = installer_service_essai(*etat);
  etat->noter_usage();
  SurveillanceAssistant surveillance(nullptr, nullptr, {10ms, 0s}, etat);
  for (int i = 0; i < 500 && vivant(pid); ++i) std::this_thread::sleep_for(10ms);
  EXPECT_FALSE(vivant(pid));
  surveillance.arreter();
  std::lock_guard garde(etat->verrou_service);
  EXPECT_FALSE(etat->service);
}

}  // namespace
}  // namespace kavelo::app
