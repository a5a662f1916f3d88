// Servers left by a run that is over are stopped at the bridge's next start;
// those of another bridge still running are left alone.

#include <gtest/gtest.h>

#include <filesystem>

#include "dossier_temporaire.hpp"
#include "pont_foyer.hpp"
#include "processus_enfant.hpp"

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

}  // namespace
}  // namespace kavelo
