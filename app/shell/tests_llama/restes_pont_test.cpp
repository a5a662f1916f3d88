// Servers left by a run that is over are stopped at the bridge's next start;
// those of another bridge still running are left alone; and a bridge killed
// outright takes its helpers with it.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "bibliotheque_essai.hpp"
#include "dossier_temporaire.hpp"
#include "flux_evenements.hpp"
#include "json.hpp"
#include "pont_foyer.hpp"
#include "processus_enfant.hpp"
#include "serveur_son.hpp"

namespace kavelo {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> serveur_a_la_main(std::uint16_t port) {
  const std::string build = test::dossier_build();
  return {build + "/outils/llama/llama-server", "-m", build + "/modeles-essai/discussion.gguf",
          "--host", "127.0.0.1", "--port", std::to_string(port), "-c", "512"};
}

TEST(RestesPont, AServerOfAFinishedRunIsStoppedAndOneOfARunningBridgeIsNot) {
  test::DossierTemporaire autre_racine;
  test::PontFoyer autre_pont(autre_racine.chemin());
  ASSERT_TRUE(autre_pont.pret());

  test::DossierTemporaire racine;
  const fs::path journaux = racine / "donnees" / "index" / "journaux";
  fs::create_directories(journaux);

  // An owner that is over: a program that has already ended.
  test::ProcessusEnfant fini(std::vector<std::string>{"true"}, {});
  ASSERT_TRUE(fini.attendre(std::chrono::seconds(10)));

  test::ProcessusEnfant orphelin(serveur_a_la_main(8096), {}, (journaux / "orphelin.log").string());
  test::ProcessusEnfant garde(serveur_a_la_main(8099), {}, (journaux / "garde.log").string());
  ASSERT_TRUE(orphelin.demarre());
  ASSERT_TRUE(garde.demarre());
  test::ecrire(journaux / "app-discussion.pid",
               std::to_string(orphelin.pid()) + " " + std::to_string(fini.pid()));
  test::ecrire(journaux / "app-vecteurs.pid",
               std::to_string(garde.pid()) + " " + std::to_string(autre_pont.pid()));

  test::PontFoyer pont(racine.chemin());
  ASSERT_TRUE(pont.pret());
  EXPECT_TRUE(orphelin.attendre(std::chrono::seconds(10)).has_value());
  EXPECT_FALSE(fs::exists(journaux / "app-discussion.pid"));
  EXPECT_FALSE(garde.attendre(std::chrono::milliseconds(300)).has_value());
  EXPECT_TRUE(fs::exists(journaux / "app-vecteurs.pid"));
}

// The children of `pid` (of any of its threads), with their names.
std::vector<std::pair<pid_t, std::string>> enfants_restes(pid_t pid) {
  std::vector<std::pair<pid_t, std::string>> enfants;
  std::error_code ec;
  for (const auto& fil : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
    std::ifstream liste(fil.path() / "children");
    for (pid_t enfant; liste >> enfant;) {
      std::ifstream nom("/proc/" + std::to_string(enfant) + "/comm");
      std::string comm;
      std::getline(nom, comm);
      enfants.emplace_back(enfant, comm);
    }
  }
  return enfants;
}

// Running: present and not a zombie waiting for whoever inherited it.
bool tourne_encore(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  // One line, read by the stream: a process that exits mid-read leaves it
  // short, where a stream iterator would throw.
  std::string stat;
  std::getline(f, stat);
  const auto fin_nom = stat.rfind(')');
  return fin_nom != std::string::npos && fin_nom + 2 < stat.size() && stat[fin_nom + 2] != 'Z';
}

TEST(RestesPont, ABridgeKilledWhileAModelServerAndADictationRunLeavesNeitherRunning) {
  test::DossierTemporaire racine;
  test::DossierTemporaire runtime;
  const std::string serveur = (app::essai::build() / "outils/llama/llama-server").string();
  ::setenv("TEMBRA_LLAMA_SERVER", serveur.c_str(), 1);
  app::essai::preparer_bibliotheque(racine / "donnees", racine / "ecriture.log",
                                    {{"guide", "Couper le gaz avant de partir."}});
  // The dictation's tool never ends by itself: it is the one caught running.
  fs::create_directories(racine / "donnees" / "modeles");
  test::ecrire(racine / "donnees" / "modeles" / "ggml-base.bin", "modele");
  const fs::path outil = racine / "whisper-cli";
  test::ecrire(outil, "#!/bin/sh\nexec sleep 600\n");
  fs::permissions(outil, fs::perms::owner_all);
  test::ServeurSonEssai son({{"micro", "Micro", "s16le", 48000, 2}});
  ASSERT_TRUE(son.pret()) << son.journal();
  fs::create_directories(runtime.chemin());
  test::OptionsPont options;
  options.environnement = {{"TEMBRA_LLAMA_SERVER", serveur},
                           {"TEMBRA_MODELE", app::essai::modele_essai("discussion").string()},
                           {"LLAMA_ARG_THREADS", "1"},
                           {"TEMBRA_WHISPER", outil.string()},
                           {"XDG_RUNTIME_DIR", runtime.chemin().string()},
                           {"PULSE_SERVER", son.adresse()}};
  test::PontFoyer pont(racine.chemin(), options);
  ASSERT_TRUE(pont.pret());

  // A writing aid starts the chat server, which stays up once it has answered.
  const auto aide = pont.essayer("raccourcir_message",
                                 R"({"texte":"Rendez-vous au pont à 14 h","prive":false,"auFil":{"__canal__":7}})");
  EXPECT_NE(aide.first, 0);
  test::FluxEvenements flux(pont.port(), pont.jeton());
  ASSERT_EQ(pont.appeler("commencer_dictee", "{}"), "null");
  const std::string parole = test::parole_s16("fr", "Deux bouteilles d'eau et une boîte de raviolis.", 48000, 2);
  ASSERT_GT(parole.size(), 4u * 48000u) << "espeak-ng or sox failed";
  ASSERT_TRUE(son.nourrir("micro", parole));
  ASSERT_TRUE(son.nourrir("micro", test::marque_s16(48000, 2)));
  // Every sample fed has arrived once the last three levels are the marker's.
  ASSERT_TRUE(test::FluxEvenements::attendre(
      [&] {
        const std::vector<Json> l = flux.donnees("niveau-dictee");
        const auto marque = [](const Json& n) { return n.is_number() && test::niveau_de_marque(n.get<double>()); };
        return l.size() >= 3 && std::all_of(l.end() - 3, l.end(), marque);
      },
      std::chrono::seconds(30)));
  std::pair<int, std::string> dictee;
  std::jthread fin([&] { dictee = pont.essayer("terminer_dictee", "{}"); });

  std::vector<std::pair<pid_t, std::string>> enfants;
  const auto contient = [&](const std::string& nom) {
    return std::any_of(enfants.begin(), enfants.end(), [&](const auto& e) { return e.second == nom; });
  };
  for (const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(120);
       std::chrono::steady_clock::now() < limite && !(contient("llama-server") && contient("sleep"));) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    enfants = enfants_restes(pont.pid());
  }
  if (!(contient("llama-server") && contient("sleep"))) {
    std::string vus;
    for (const auto& e : enfants) vus += " " + e.second;
    (void)pont.tuer();
    fin.join();
    FAIL() << "the bridge never ran both helpers; its children:" << vus << "; the aid: " << aide.first << " "
           << aide.second << "; the dictation: " << dictee.first << " " << dictee.second;
  }

  EXPECT_EQ(pont.tuer(), 128 + SIGKILL);
  fin.join();
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  for (const auto& [pid, nom] : enfants) {
    while (tourne_encore(pid) && std::chrono::steady_clock::now() < limite)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(tourne_encore(pid)) << nom << " " << pid << " outlived the bridge";
    if (tourne_encore(pid)) ::kill(pid, SIGKILL);
  }
}

}  // namespace
}  // namespace kavelo
