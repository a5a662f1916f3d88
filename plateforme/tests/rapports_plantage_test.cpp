#include "rapports_plantage.hpp"

#include <gtest/gtest.h>
#include <httplib.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <thread>

#include "dossier_temporaire.hpp"

namespace kavelo::plateforme {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> rapports(const fs::path& dossier) {
  std::vector<fs::path> r;
  std::error_code ec;
  for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; ++it) r.push_back(it->path());
  std::sort(r.begin(), r.end());
  return r;
}

ReglagesRapports reglages(const fs::path& dossier) { return {dossier / "rapports-plantage", "kavelo@0.1.63", "production"}; }

TEST(RapportsPlantage, AFatalSignalLeavesAReportInTheQueue) {
  // A forked child: it writes where this test reads.
  GTEST_FLAG_SET(death_test_style, "fast");
  test::DossierTemporaire d;
  const auto r = reglages(d.chemin());
  EXPECT_EXIT(
      {
        installer_rapports_plantage(r);
        ::raise(SIGSEGV);
      },
      ::testing::KilledBySignal(SIGSEGV), "");
  const auto fichiers = rapports(r.dossier_attente);
  ASSERT_EQ(fichiers.size(), 1u);
  auto evenement = lire_rapport(fichiers[0], r);
  ASSERT_TRUE(evenement) << evenement.error().texte();
  EXPECT_EQ((*evenement)["type"], "SIGSEGV");
  EXPECT_EQ((*evenement)["release"], "kavelo@0.1.63");
  EXPECT_EQ((*evenement)["environnement"], "production");
  EXPECT_GT((*evenement)["horodatage_ms"].get<std::uint64_t>(), 1'600'000'000'000u);
  EXPECT_FALSE((*evenement)["trace"].empty());
}

TEST(RapportsPlantage, AnUncaughtErrorIsReportedOnceWithItsMessage) {
  // A forked child: it writes where this test reads.
  GTEST_FLAG_SET(death_test_style, "fast");
  test::DossierTemporaire d;
  const auto r = reglages(d.chemin());
  EXPECT_EXIT(
      {
        installer_rapports_plantage(r);
        std::thread([] { throw std::runtime_error("disque\nplein"); }).join();
      },
      ::testing::KilledBySignal(SIGABRT), "");
  const auto fichiers = rapports(r.dossier_attente);
  ASSERT_EQ(fichiers.size(), 1u);  // abort() after the report writes no second one
  auto evenement = lire_rapport(fichiers[0], r);
  ASSERT_TRUE(evenement);
  EXPECT_EQ((*evenement)["type"], "erreur");
  EXPECT_EQ((*evenement)["message"], "disque plein");
}

// A collection endpoint on loopback that keeps what it receives.
struct PointDeCollecte {
  httplib::Server serveur;
  std::thread fil;
  int port = 0;
  int statut = 200;
  std::mutex mutex;
  std::vector<std::string> corps;
  std::function<void()> apres;  // run once each report is received

  PointDeCollecte() {
    serveur.Post("/api/rapports", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard v(mutex);
      corps.push_back(req.body);
      res.status = statut;
      if (apres) apres();
    });
    port = serveur.bind_to_any_port("127.0.0.1");
    fil = std::thread([this] { serveur.listen_after_bind(); });
    while (!serveur.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~PointDeCollecte() {
    serveur.stop();
    fil.join();
  }
  std::string adresse() const { return "http://127.0.0.1:" + std::to_string(port) + "/api/rapports"; }
};

void ecrire_rapport_de_test(const fs::path& dossier, const std::string& nom) {
  test::ecrire(dossier / (nom + ".rapport"),
               "kavelo-rapport 1\nhorodatage_ms 1700000000000\ntype SIGSEGV\nmessage signal fatal\ntrace\n"
               "./tembra_app(+0x1234) [0x5555]\n");
}

TEST(RapportsPlantage, TheQueueIsSentWithoutTheComputersNameAndOnlyWhileReportsAreOn) {
  test::DossierTemporaire d;
  const auto r = reglages(d.chemin());
  ecrire_rapport_de_test(r.dossier_attente, "1700000000000-11");
  ecrire_rapport_de_test(r.dossier_attente, "1700000000001-12");
  PointDeCollecte collecte;

  rapports_arretes = true;
  auto rien = envoyer_rapports_en_attente(r, collecte.adresse());
  ASSERT_TRUE(rien);
  EXPECT_EQ(*rien, 0);
  EXPECT_TRUE(collecte.corps.empty());
  EXPECT_EQ(rapports(r.dossier_attente).size(), 2u);

  collecte.statut = 503;
  rapports_arretes = false;
  EXPECT_FALSE(envoyer_rapports_en_attente(r, collecte.adresse()));
  EXPECT_EQ(rapports(r.dossier_attente).size(), 2u);  // kept for the next start

  collecte.statut = 200;
  collecte.corps.clear();
  auto envoyes = envoyer_rapports_en_attente(r, collecte.adresse());
  ASSERT_TRUE(envoyes) << envoyes.error().texte();
  EXPECT_EQ(*envoyes, 2);
  EXPECT_TRUE(rapports(r.dossier_attente).empty());
  ASSERT_EQ(collecte.corps.size(), 2u);
  char hote[256] = {};
  ::gethostname(hote, sizeof hote - 1);
  for (const auto& corps : collecte.corps) {
    const Json e = Json::parse(corps);
    EXPECT_EQ(e["release"], "kavelo@0.1.63");
    EXPECT_EQ(e["environnement"], "production");
    EXPECT_FALSE(e.contains("server_name"));
    if (std::strlen(hote) >= 4) {
      EXPECT_EQ(corps.find(hote), std::string::npos);
    }
  }
  EXPECT_EQ(Json::parse(collecte.corps[0])["id"], "1700000000000-11");
}

TEST(RapportsPlantage, TheFilterDropsEverythingWhileReportsAreOffAndTheServerNameOtherwise) {
  rapports_arretes = false;
  auto garde = filtrer_rapport(Json{{"server_name", "poste-de-marie"}, {"message", "x"}});
  ASSERT_TRUE(garde);
  EXPECT_EQ(*garde, (Json{{"message", "x"}}));
  rapports_arretes = true;
  EXPECT_FALSE(filtrer_rapport(Json{{"message", "x"}}));
  rapports_arretes = false;
}

TEST(RapportsPlantage, ASentReportNamesNeitherTheHomeFolderNorTheUserNorTheMachine) {
  test::DossierTemporaire d;
  const auto r = reglages(d.chemin());
  char hote[256] = {};
  ::gethostname(hote, sizeof hote - 1);
  const std::string ancien_home = std::getenv("HOME") ? std::getenv("HOME") : "";
  ::setenv("HOME", "/home/essai-kavelo/", 1);
  const std::string utilisateur = ::getpwuid(::getuid())->pw_name;
  test::ecrire(r.dossier_attente / "1700000000000-7.rapport",
               "kavelo-rapport 1\nhorodatage_ms 1700000000000\ntype erreur\nmessage ouverture de "
               "/home/essai-kavelo/donnees/foyer refusée pour " + utilisateur + " sur " + hote +
                   "\ntrace\n/home/essai-kavelo/kavelo/build/tembra_app(+0x1234) [0x5555]\n");
  PointDeCollecte collecte;
  rapports_arretes = false;
  auto envoyes = envoyer_rapports_en_attente(r, collecte.adresse());
  ::setenv("HOME", ancien_home.c_str(), 1);
  ASSERT_TRUE(envoyes) << envoyes.error().texte();
  ASSERT_EQ(collecte.corps.size(), 1u);
  const Json e = Json::parse(collecte.corps[0]);
  EXPECT_EQ(e["message"], "ouverture de ~/donnees/foyer refusée pour ~ sur ~");
  EXPECT_EQ(e["trace"][0], "~/kavelo/build/tembra_app(+0x1234) [0x5555]");
  EXPECT_EQ(e["release"], "kavelo@0.1.63");
  EXPECT_EQ(collecte.corps[0].find("essai-kavelo"), std::string::npos);
}

TEST(RapportsPlantage, ReportsSwitchedOffDuringASendingStopTheNextOneWithoutARestart) {
  test::DossierTemporaire d;
  const auto r = reglages(d.chemin());
  ecrire_rapport_de_test(r.dossier_attente, "1700000000000-21");
  ecrire_rapport_de_test(r.dossier_attente, "1700000000001-22");
  PointDeCollecte collecte;
  // The user switches reports off as the first one is received.
  collecte.apres = [] { rapports_arretes = true; };
  rapports_arretes = false;
  auto envoyes = envoyer_rapports_en_attente(r, collecte.adresse());
  const bool arretes = rapports_arretes.load();
  rapports_arretes = false;
  ASSERT_TRUE(envoyes);
  EXPECT_TRUE(arretes);
  EXPECT_EQ(*envoyes, 1);
  EXPECT_EQ(collecte.corps.size(), 1u);
  const auto restants = rapports(r.dossier_attente);
  ASSERT_EQ(restants.size(), 1u);  // queued, kept for when reports are on again
  EXPECT_EQ(restants[0].stem(), "1700000000001-22");
}

TEST(RapportsPlantage, TheQueueKeepsTheTwentyNewestReports) {
  test::DossierTemporaire d;
  const auto r = reglages(d.chemin());
  for (int i = 0; i < 25; ++i) ecrire_rapport_de_test(r.dossier_attente, "17000000000" + std::to_string(10 + i) + "-1");
  auto envoyes = envoyer_rapports_en_attente(r, "");  // no endpoint configured: nothing leaves
  ASSERT_TRUE(envoyes);
  EXPECT_EQ(*envoyes, 0);
  const auto restants = rapports(r.dossier_attente);
  ASSERT_EQ(restants.size(), 20u);
  EXPECT_EQ(restants.front().stem(), "1700000000015-1");
}

TEST(OrigineUrl, KeepsSchemeHostAndPort) {
  EXPECT_EQ(origine_url("https://rapports.example:8443/api/1/envoi?cle=x"), "https://rapports.example:8443");
  EXPECT_EQ(origine_url("http://127.0.0.1:9"), "http://127.0.0.1:9");
  EXPECT_EQ(origine_url(""), "");
}

}  // namespace
}  // namespace kavelo::plateforme
