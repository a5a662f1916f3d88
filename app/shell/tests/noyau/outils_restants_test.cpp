#include "noyau/outils_restants.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "dossier_temporaire.hpp"

extern char** environ;

namespace kavelo::app {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;
using test::ecrire;
using test::lire;

TEST(LireNombresPid, TakesTheFirstTwoNumbersBetweenAnyWhiteSpace) {
  struct Cas {
    std::string texte;
    std::optional<std::pair<std::uint32_t, std::uint32_t>> attendu;
  };
  const std::vector<Cas> cas = {
      {"4321 9876", std::pair{4321u, 9876u}},
      {"4321\n9876 mot", std::pair{4321u, 9876u}},
      {"\u00A0+4321\u30009876\n", std::pair{4321u, 9876u}},
      {"0 4294967295", std::pair{0u, 4294967295u}},
      {"4321", std::nullopt},
      {"mot 9876", std::nullopt},
      {"4321 9876abc", std::nullopt},
      {"4321 4294967296", std::nullopt},
      {"-1 9876", std::nullopt},
      {"++1 9876", std::nullopt},
      {"4321 \xff 9876", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cas) {
    const auto lu = lire_nombres_pid(c.texte);
    ASSERT_EQ(lu.has_value(), c.attendu.has_value()) << c.texte;
    if (lu) {
      EXPECT_EQ(lu->enfant, c.attendu->first) << c.texte;
      EXPECT_EQ(lu->proprietaire, c.attendu->second) << c.texte;
    }
  }
}

pid_t lancer(const fs::path& programme, std::vector<std::string> arguments) {
  std::vector<char*> argv{const_cast<char*>(programme.c_str())};
  for (auto& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  EXPECT_EQ(::posix_spawn(&pid, programme.c_str(), nullptr, nullptr, argv.data(), environ), 0)
      << programme;
  return pid;
}

// True when the process was stopped by SIGKILL; stops and reaps it otherwise.
bool a_ete_tue(pid_t pid) {
  int statut = 0;
  pid_t fini = 0;
  for (int i = 0; i < 30 && (fini = ::waitpid(pid, &statut, WNOHANG)) == 0; ++i) ::usleep(10'000);
  if (fini == pid) return WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL;
  ::kill(pid, SIGKILL);
  ::waitpid(pid, &statut, 0);
  return false;
}

pid_t pid_termine() {
  const pid_t pid = lancer("/bin/true", {});
  int statut = 0;
  ::waitpid(pid, &statut, 0);
  return pid;
}

TEST(LireImageProcessus, NamesTheExecutableOfAProcess) {
  EXPECT_EQ(lire_image_processus(static_cast<std::uint32_t>(::getpid())), "shell_tests");
  EXPECT_EQ(lire_image_processus(static_cast<std::uint32_t>(pid_termine())), std::nullopt);
  EXPECT_EQ(lire_image_processus(4'000'000'000u), std::nullopt);
}

TEST(ArreterOutilsRestants, StopsOnlyHelpersOfRunsThatAreOver) {
  DossierTemporaire d;
  const fs::path journaux = d / "index" / "journaux";
  fs::create_directories(journaux);
  // Helper programs are copies of `sleep` under the helpers' names.
  for (const std::string nom : {"llama-server", "tembra_itineraires"}) {
    fs::copy_file("/bin/sleep", d / nom);
    fs::permissions(d / nom, fs::perms::owner_all);
  }
  const pid_t termine = pid_termine();
  const pid_t llama = lancer(d / "llama-server", {"100"});
  const pid_t valhalla = lancer(d / "tembra_itineraires", {"100"});
  const pid_t garde = lancer(d / "llama-server", {"100"});
  const pid_t etranger = lancer("/bin/sleep", {"100"});
  // Another running instance of this program: same executable as this one.
  const pid_t instance = ::fork();
  if (instance == 0) {
    for (;;) ::pause();
  }
  auto paire = [](pid_t a, pid_t b) { return std::to_string(a) + " " + std::to_string(b); };
  ecrire(journaux / "llama.pid", paire(llama, termine));
  ecrire(journaux / "valhalla.pid",
         paire(valhalla, ::getpid()));  // owner check skipped, helper check done
  ecrire(journaux / "garde.pid", paire(garde, instance));
  ecrire(journaux / "reutilise.pid",
         paire(etranger, termine));  // the number now names another program
  ecrire(journaux / "seul.pid", "4321");
  ecrire(journaux / "mot.pid", "abc def");
  ecrire(journaux / "binaire.pid", "\xff\xfe");
  const std::vector<std::string> intacts = {"valhalla.log", "notes.txt", "MAJ.PID", ".pid", "pid"};
  for (const auto& nom : intacts) ecrire(journaux / nom, paire(llama, termine));
  fs::create_directories(journaux / "dossier.pid");

  arreter_outils_restants(d.chemin());

  EXPECT_TRUE(a_ete_tue(llama));
  EXPECT_TRUE(a_ete_tue(valhalla));
  EXPECT_FALSE(a_ete_tue(garde));
  EXPECT_FALSE(a_ete_tue(etranger));
  ::kill(instance, SIGKILL);
  ::waitpid(instance, nullptr, 0);

  std::vector<std::string> restes;
  for (const auto& e : fs::directory_iterator(journaux)) restes.push_back(e.path().filename());
  std::ranges::sort(restes);
  std::vector<std::string> attendus = intacts;
  attendus.push_back("dossier.pid");
  attendus.push_back("garde.pid");
  std::ranges::sort(attendus);
  EXPECT_EQ(restes, attendus);
  EXPECT_EQ(lire(journaux / "MAJ.PID"), paire(llama, termine));
}

TEST(ArreterOutilsRestants, WithoutALogFolderThereIsNothingToDo) {
  DossierTemporaire d;
  arreter_outils_restants(d.chemin());
  arreter_outils_restants(d / "absent");
  EXPECT_FALSE(fs::exists(d / "index"));
}

}  // namespace
}  // namespace kavelo::app
