// The routing service process as the command layer starts it, with the real
// program on the fixture town and a stand-in, with limits shortened by the
// test's own settings. The service's port is fixed: one test at a time.
#include "itineraires/service_itineraires.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include "assistant/etat_assistant.hpp"
#include "dossier_prive.hpp"
#include "dossier_temporaire.hpp"
#include "processus.hpp"

namespace kavelo::app {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using nlohmann::json;

fs::path source() { return KAVELO_SOURCE_DIR; }
fs::path build() {
  const char* b = std::getenv("KAVELO_BUILD");
  return b != nullptr ? fs::path(b) : fs::path(KAVELO_BUILD_DIR);
}

// The shared reader: a /proc file whose process exits mid-read gives what
// came, where a stream iterator would throw.
using test::lire;

bool vivant(pid_t pid) {
  if (pid <= 0 || ::kill(pid, 0) != 0) return false;
  const std::string etat = lire("/proc/" + std::to_string(pid) + "/stat");
  const auto p = etat.rfind(')');
  // Unreadable while it exits: not yet a zombie, so not yet ended for its parent.
  if (p == std::string::npos || p + 2 >= etat.size()) return true;
  return etat[p + 2] != 'Z';
}

// A data root with the fixture town, and the environment naming the program.
struct Racine {
  test::DossierTemporaire d;
  fs::path donnees = d / "donnees";
  json lieux;
  explicit Racine(const char* programme = nullptr, const char* mode = nullptr) {
    fs::create_directories(donnees / "index" / "journaux");
    const auto sortie = test::executer_programme(
        {"bash", (source() / "app/tests/itineraires/installer_ville_essai.sh").string(), donnees.string(),
         build().string()});
    EXPECT_EQ(sortie.statut, 0);
    lieux = json::parse(sortie.sortie);
    if (programme != nullptr) {
      ::setenv("TEMBRA_ITINERAIRES", programme, 1);
    } else {
      ::setenv("TEMBRA_ITINERAIRES", (build() / "outils/itineraires/tembra_itineraires").c_str(), 1);
    }
    if (mode != nullptr) ::setenv("ITINERAIRES_ESSAI", mode, 1);
  }
  ~Racine() {
    ::unsetenv("TEMBRA_ITINERAIRES");
    ::unsetenv("ITINERAIRES_ESSAI");
  }
  json route(const char* a, const char* b) const {
    return {{"locations", {{{"lon", lieux[a][0]}, {"lat", lieux[a][1]}}, {{"lon", lieux[b][0]}, {"lat", lieux[b][1]}}}},
            {"costing", "auto"}, {"exclude_polygons", json::array()}, {"units", "kilometers"}};
  }
  fs::path pid() const { return donnees / "index/journaux/valhalla.pid"; }
  fs::path journal() const { return donnees / "index/journaux/valhalla.log"; }
};

fs::path configuration_ecrite() { return *dossier_prive("tembra-valhalla") / "valhalla.json"; }

pid_t service_de(EtatItineraires& etat) {
  std::lock_guard g(etat.verrou_service);
  return etat.service ? etat.service->processus.pid() : -1;
}

TEST(ServiceItineraires, TheFirstRequestWritesTheConfigurationAndStartsTheRealService) {
  Racine r;
  // The packaged file keeps its own members; the service's are set over them.
  std::ofstream(r.donnees / "carte/itineraires/reseau/valhalla.json")
      << R"({"mjolnir": {"tile_dir": "ailleurs", "garde": 1}, "zeta": [1, 2], "alpha": "a"})";
  EtatItineraires etat(r.d.chemin(), r.donnees);
  std::ofstream(r.journal()) << "ancien journal d'un autre démarrage";
  auto reponse = gerer_service_itineraires(etat, "route", r.route("pasteur_gare", "zola_poste"));
  ASSERT_TRUE(reponse) << reponse.error().texte();
  EXPECT_TRUE(reponse->contains("trip"));
  const pid_t pid = service_de(etat);
  ASSERT_GT(pid, 0);
  EXPECT_EQ(lire(r.pid()), std::to_string(pid) + " " + std::to_string(::getpid()));
  const std::string journal = lire(r.journal());
  EXPECT_EQ(journal.find("ancien journal"), std::string::npos);
  EXPECT_NE(journal.find("listening"), std::string::npos) << journal;

  const fs::path fichier = configuration_ecrite();
  struct stat st {};
  ASSERT_EQ(::stat(fichier.parent_path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  const std::string texte = lire(fichier);
  EXPECT_NE(texte.back(), '\n');
  EXPECT_EQ(texte.substr(0, 12), "{\n  \"alpha\":");
  const json c = json::parse(texte);
  EXPECT_EQ(texte, c.dump(2));  // sorted keys, two-space indent
  const std::string tuiles = (r.donnees / "carte/itineraires/reseau/tuiles").string();
  const std::string dossier = fichier.parent_path().string();
  EXPECT_EQ(c["mjolnir"]["tile_dir"], tuiles);
  EXPECT_EQ(c["mjolnir"]["tile_extract"], (r.donnees / "carte/itineraires/reseau/tuiles.tar").string());
  EXPECT_EQ(c["mjolnir"]["traffic_extract"], "");
  EXPECT_EQ(c["mjolnir"]["garde"], 1);
  EXPECT_EQ(c["zeta"], json::array({1, 2}));
  EXPECT_EQ(c["logging"]["type"], "std_out");
  EXPECT_EQ(c["httpd"]["service"]["listen"], "tcp://127.0.0.1:8095");
  EXPECT_EQ(c["httpd"]["service"]["loopback"], "ipc://" + dossier + "/loopback");
  EXPECT_EQ(c["httpd"]["service"]["interrupt"], "ipc://" + dossier + "/interrupt");
  for (const char* m : {"loki", "thor", "odin"}) EXPECT_EQ(c[m]["service"]["proxy"], "ipc://" + dossier + "/" + m);

  // A second request: no new start, no file written.
  const auto ecrit = fs::last_write_time(fichier);
  std::this_thread::sleep_for(20ms);
  ASSERT_TRUE(gerer_service_itineraires(etat, "route", r.route("gare_ouest", "gare_est")));
  EXPECT_EQ(service_de(etat), pid);
  EXPECT_EQ(fs::last_write_time(fichier), ecrit);
  EXPECT_NE(lire(r.journal()).find("listening"), std::string::npos);

  // Killed: the next request starts a new one, whose pid the file names.
  ::kill(pid, SIGKILL);
  // Until the child can be reaped: its other threads, holding the socket, gone too.
  for (int i = 0; i < 250; ++i) {
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT | WNOHANG) == 0 && info.si_pid == pid) break;
    std::this_thread::sleep_for(20ms);
  }
  auto relance = gerer_service_itineraires(etat, "route", r.route("gare_ouest", "gare_est"));
  ASSERT_TRUE(relance) << relance.error().texte() << "\n" << lire(r.journal());
  const pid_t nouveau = service_de(etat);
  EXPECT_NE(nouveau, pid);
  EXPECT_EQ(lire(r.pid()), std::to_string(nouveau) + " " + std::to_string(::getpid()));
  arreter_service_itineraires(etat);
  EXPECT_FALSE(vivant(nouveau));
  EXPECT_FALSE(fs::exists(r.pid()));
}

TEST(ServiceItineraires, AConfigurationWithoutTheServicesObjectsIsCompletedAndOneOfAnotherTypeRefused) {
  const auto complete = completer_configuration(json::parse(R"({"autre": true})"), "/t/tuiles", "/c");
  ASSERT_TRUE(complete);
  for (const char* m : {"loki", "thor", "odin", "httpd", "logging", "mjolnir"}) EXPECT_TRUE(complete->contains(m)) << m;
  EXPECT_EQ((*complete)["autre"], true);
  EXPECT_TRUE(completer_configuration(json(nullptr), "/t/tuiles", "/c"));
  EXPECT_TRUE(completer_configuration(json::parse(R"({"loki": null})"), "/t/tuiles", "/c"));
  const struct {
    const char* texte;
    const char* membre;
  } cas[] = {{"[1]", "valhalla.json"}, {R"({"mjolnir": 3})", "mjolnir"}, {R"({"httpd": {"service": []}})", "httpd.service"},
             {R"({"odin": {"service": "x"}})", "odin.service"}};
  for (const auto& c : cas) {
    const auto r = completer_configuration(json::parse(c.texte), "/t/tuiles", "/c");
    ASSERT_FALSE(r) << c.texte;
    EXPECT_EQ(r.error().texte(),
              std::string("configuration des itinéraires illisible : « ") + c.membre + " » n'est pas un objet.");
  }
  EXPECT_EQ(texte_configuration(json::parse(R"({"b": 1, "a": {"d": 2, "c": 3}})")),
            "{\n  \"a\": {\n    \"c\": 3,\n    \"d\": 2\n  },\n  \"b\": 1\n}");
}

TEST(ServiceItineraires, EightRequestsAtOnceShareOneServiceAndTheWatchdogStopsItWhenIdle) {
  Racine r;
  auto etat = std::make_shared<EtatItineraires>(r.d.chemin(), r.donnees);
  std::vector<std::thread> fils;
  std::atomic<int> reussis{0};
  for (int i = 0; i < 8; ++i) {
    fils.emplace_back([&] {
      if (gerer_service_itineraires(*etat, "route", r.route("pasteur_gare", "route_du_nord"))) ++reussis;
    });
  }
  for (auto& f : fils) f.join();
  EXPECT_EQ(reussis.load(), 8);
  const pid_t pid = service_de(*etat);
  ASSERT_TRUE(vivant(pid));
  {
    SurveillanceAssistant surveillance(nullptr, nullptr, {20ms, 0s}, etat);
    for (int i = 0; i < 200 && vivant(pid); ++i) std::this_thread::sleep_for(10ms);
  }
  EXPECT_FALSE(vivant(pid));
  EXPECT_EQ(service_de(*etat), -1);
  EXPECT_FALSE(fs::exists(r.pid()));
  // The next request starts it again.
  ASSERT_TRUE(gerer_service_itineraires(*etat, "route", r.route("pasteur_gare", "route_du_nord")));
  EXPECT_TRUE(vivant(service_de(*etat)));
}

TEST(ServiceItineraires, AServiceThatNeverAnswersOrDiesFailsTheStartAndLeavesNothing) {
  const std::string remplacant = (source() / "app/tests/itineraires/service_essai.py").string();
  DelaisItineraires courts;
  courts.pret = 1500ms;
  courts.pause = 100ms;
  courts.sonde = {200ms, 300ms, 300ms};
  const std::string non_demarre =
      "Le service d'itinéraires n'a pas démarré (voir donnees/index/journaux/valhalla.log).";
  {
    Racine r(remplacant.c_str(), "muet");
    EtatItineraires etat(r.d.chemin(), r.donnees, courts);
    const auto debut = std::chrono::steady_clock::now();
    auto x = gerer_service_itineraires(etat, "route", r.route("pasteur_gare", "zola_poste"));
    ASSERT_FALSE(x);
    EXPECT_EQ(x.error().texte(), non_demarre);
    EXPECT_GE(std::chrono::steady_clock::now() - debut, 1500ms);
    EXPECT_EQ(service_de(etat), -1);
    EXPECT_FALSE(fs::exists(r.pid()));
  }
  {
    Racine r(remplacant.c_str(), "meurt");
    EtatItineraires etat(r.d.chemin(), r.donnees);  // the program's own 60 s: a dead child fails at once
    const auto debut = std::chrono::steady_clock::now();
    auto x = gerer_service_itineraires(etat, "route", r.route("pasteur_gare", "zola_poste"));
    ASSERT_FALSE(x);
    EXPECT_EQ(x.error().texte(), non_demarre);
    EXPECT_LT(std::chrono::steady_clock::now() - debut, 10s);
    EXPECT_FALSE(fs::exists(r.pid()));
  }
  {
    // The stop during a start waits one probe at most.
    Racine r(remplacant.c_str(), "muet");
    EtatItineraires etat(r.d.chemin(), r.donnees);
    std::thread demande([&] {
      auto x = gerer_service_itineraires(etat, "route", r.route("pasteur_gare", "zola_poste"));
      EXPECT_FALSE(x);
      if (!x) {
        EXPECT_EQ(x.error().texte(), non_demarre);
      }
    });
    for (int i = 0; i < 200 && !fs::exists(r.pid()); ++i) std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(300ms);
    const auto debut = std::chrono::steady_clock::now();
    arreter_service_itineraires(etat);
    EXPECT_LT(std::chrono::steady_clock::now() - debut, 3s);
    demande.join();
    EXPECT_FALSE(fs::exists(r.pid()));
    EXPECT_EQ(service_de(etat), -1);
  }
}

TEST(ServiceItineraires, WhatIsMissingIsNamed) {
  {
    Racine r("/nulle/part/tembra_itineraires");
    EtatItineraires etat(r.d.chemin(), r.donnees);
    auto x = gerer_service_itineraires(etat, "route", r.route("pasteur_gare", "zola_poste"));
    ASSERT_FALSE(x);
    EXPECT_EQ(x.error().texte(), "Le service d'itinéraires n'est pas installé dans outils/itineraires.");
  }
  {
    Racine r;
    fs::remove_all(r.donnees / "carte/itineraires");
    EtatItineraires etat(r.d.chemin(), r.donnees);
    auto x = gerer_service_itineraires(etat, "route", r.route("pasteur_gare", "zola_poste"));
    ASSERT_FALSE(x);
    EXPECT_EQ(x.error().texte(), "Le graphe des itinéraires n'est pas encore construit.");
  }
  {
    Racine r;
    std::ofstream(r.donnees / "carte/itineraires/reseau/valhalla.json") << "{pas du json";
    EtatItineraires etat(r.d.chemin(), r.donnees);
    EXPECT_FALSE(gerer_service_itineraires(etat, "route", r.route("pasteur_gare", "zola_poste")));
    EXPECT_EQ(service_de(etat), -1);
  }
}

}  // namespace
}  // namespace kavelo::app
