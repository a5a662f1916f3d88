// Helper programs as the platform starts them: the real children of this
// test, their descriptors, signals and environment as they see them, and
// their death with the program that started them.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "dossier_temporaire.hpp"
#include "lancement_processus.hpp"

namespace kavelo::plateforme {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string lire_tout_lancement(int fd) {
  std::string t;
  char morceau[4096];
  ssize_t n;
  while ((n = ::read(fd, morceau, sizeof morceau)) > 0) t.append(morceau, static_cast<std::size_t>(n));
  return t;
}

// Runs `l` to its end; its exit and its standard output, read from a pipe.
std::pair<FinProcessus, std::string> executer_lancement(LancementProcessus l) {
  int tube[2];
  EXPECT_EQ(::pipe2(tube, O_CLOEXEC), 0);
  l.sortie_descripteur = tube[1];
  auto p = lancer_processus(l);
  ::close(tube[1]);
  EXPECT_TRUE(p) << (p ? "" : p.error().texte());
  if (!p) {
    ::close(tube[0]);
    return {};
  }
  const std::string sortie = lire_tout_lancement(tube[0]);
  ::close(tube[0]);
  auto fin = p->attendre();
  EXPECT_TRUE(fin);
  return {fin ? *fin : FinProcessus{}, sortie};
}

TEST(LancerProcessus, StandardStreamsEnvironmentAndExitAreTheChildsAsAsked) {
  test::DossierTemporaire dossier;
  ::setenv("KAVELO_ESSAI_GARDEE", "de nous", 1);
  ::setenv("KAVELO_ESSAI_REMPLACEE", "ancienne", 1);
  LancementProcessus l;
  l.programme = "sh";  // found through PATH
  l.arguments = {"-c", "read ligne; echo \"$ligne|$KAVELO_ESSAI_GARDEE|$KAVELO_ESSAI_REMPLACEE\"; echo erreur >&2; exit 3"};
  l.environnement = {{"KAVELO_ESSAI_REMPLACEE", "nouvelle"}};
  l.erreurs = dossier / "erreurs.txt";
  int entree[2];
  ASSERT_EQ(::pipe2(entree, O_CLOEXEC), 0);
  l.entree = entree[0];
  ASSERT_EQ(::write(entree[1], "bonjour\n", 8), 8);
  ::close(entree[1]);
  const auto [fin, sortie] = executer_lancement(l);
  ::close(entree[0]);
  EXPECT_FALSE(fin.signal);
  EXPECT_EQ(fin.code, 3);
  EXPECT_EQ(sortie, "bonjour|de nous|nouvelle\n");
  EXPECT_EQ(test::lire(dossier / "erreurs.txt"), "erreur\n");

  // Into a named file, input from /dev/null, error discarded when not named.
  LancementProcessus f;
  f.programme = "/bin/sh";
  f.arguments = {"-c", "cat; echo fin; echo perdu >&2; kill -TERM $$"};
  f.sortie = dossier / "sortie.txt";
  f.sans_entree = true;
  auto p = lancer_processus(f);
  ASSERT_TRUE(p);
  auto fin_fichier = p->attendre();
  ASSERT_TRUE(fin_fichier);
  EXPECT_TRUE(fin_fichier->signal);
  EXPECT_EQ(fin_fichier->code, SIGTERM);
  EXPECT_EQ(test::lire(dossier / "sortie.txt"), "fin\n");
}

TEST(LancerProcessus, AProgramThatCannotRunIsAFailedStartWithTheSystemsText) {
  test::DossierTemporaire dossier;
  test::ecrire(dossier / "non-executable", "#!/bin/sh\n");
  for (const std::string& programme : std::vector<std::string>{"kavelo-programme-absent", (dossier / "absent").string(),
                                      (dossier / "non-executable").string()}) {
    LancementProcessus l;
    l.programme = programme;
    auto p = lancer_processus(l);
    ASSERT_FALSE(p) << programme;
    EXPECT_FALSE(p.error().texte().empty());
  }
}

TEST(LancerProcessus, TheChildHasNoneOfOurDescriptorsMasksOrHandlers) {
  // A descriptor opened without O_CLOEXEC, a blocked and an ignored signal, a handler.
  const int fuite = ::open("/dev/null", O_RDONLY);
  ASSERT_GE(fuite, 3);
  sigset_t bloques, avant;
  sigemptyset(&bloques);
  sigaddset(&bloques, SIGUSR1);
  ASSERT_EQ(::pthread_sigmask(SIG_BLOCK, &bloques, &avant), 0);
  struct sigaction ignore {}, ancien_ignore{}, gere{}, ancien_gere{};
  ignore.sa_handler = SIG_IGN;
  gere.sa_handler = [](int) {};
  ::sigaction(SIGUSR2, &ignore, &ancien_ignore);
  ::sigaction(SIGHUP, &gere, &ancien_gere);

  LancementProcessus descripteurs;
  descripteurs.programme = "sh";
  descripteurs.arguments = {"-c", "ls /proc/$$/fd"};
  const auto [fin_descripteurs, ouverts] = executer_lancement(descripteurs);
  // cat reads its own state: it sets no handler, as a shell or grep would.
  LancementProcessus signaux;
  signaux.programme = "cat";
  signaux.arguments = {"/proc/self/status"};
  const auto [fin_signaux, statut] = executer_lancement(signaux);
  std::string etat;
  std::istringstream lignes(statut);
  for (std::string ligne; std::getline(lignes, ligne);) {
    if (ligne.starts_with("SigBlk:") || ligne.starts_with("SigIgn:") || ligne.starts_with("SigCgt:")) etat += ligne + "\n";
  }
  ::close(fuite);
  ::pthread_sigmask(SIG_SETMASK, &avant, nullptr);
  ::sigaction(SIGUSR2, &ancien_ignore, nullptr);
  ::sigaction(SIGHUP, &ancien_gere, nullptr);
  EXPECT_EQ(fin_descripteurs.code, 0);
  EXPECT_EQ(ouverts, "0\n1\n2\n");
  EXPECT_EQ(fin_signaux.code, 0);
  EXPECT_EQ(etat, "SigBlk:\t0000000000000000\nSigIgn:\t0000000000000000\nSigCgt:\t0000000000000000\n");
}

bool vivant(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  // One line, read by the stream: a process that exits mid-read leaves it
  // short, where a stream iterator would throw.
  std::string contenu;
  std::getline(f, contenu);
  if (contenu.empty()) return false;
  const auto parenthese = contenu.rfind(')');
  return parenthese != std::string::npos && contenu.size() > parenthese + 2 && contenu[parenthese + 2] != 'Z';
}

// A program that starts a child from a thread that then ends, and is then
// killed: the child outlives the thread, not the program.
TEST(LancerProcessus, AChildOutlivesTheThreadThatAskedForItButNotTheProgram) {
  int tube[2];
  ASSERT_EQ(::pipe(tube), 0);
  const pid_t programme = ::fork();
  ASSERT_GE(programme, 0);
  if (programme == 0) {
    ::close(tube[0]);
    std::thread([&] {
      LancementProcessus l;
      l.programme = "sleep";
      l.arguments = {"60"};
      auto p = lancer_processus(l);
      const pid_t pid = p ? p->pid() : -1;
      if (::write(tube[1], &pid, sizeof pid) != sizeof pid) ::_exit(2);
    }).join();
    ::pause();
    ::_exit(0);
  }
  ::close(tube[1]);
  pid_t enfant = -1;
  ASSERT_EQ(::read(tube[0], &enfant, sizeof enfant), static_cast<ssize_t>(sizeof enfant));
  ::close(tube[0]);
  ASSERT_GT(enfant, 0);
  std::this_thread::sleep_for(300ms);
  EXPECT_TRUE(vivant(enfant)) << "the child died with the thread that asked for it";

  ASSERT_EQ(::kill(programme, SIGKILL), 0);
  ASSERT_EQ(::waitpid(programme, nullptr, 0), programme);
  const auto limite = std::chrono::steady_clock::now() + 2s;
  while (vivant(enfant) && std::chrono::steady_clock::now() < limite) std::this_thread::sleep_for(10ms);
  EXPECT_FALSE(vivant(enfant)) << "sleep " << enfant << " outlived the program that started it";
  if (vivant(enfant)) ::kill(enfant, SIGKILL);
}

TEST(LancementProcessus, StandardErrorAsADuplicateOfStandardOutputKeepsBothInOrder) {
  test::DossierTemporaire d;
  const auto journal = d / "outil.log";
  test::ecrire(journal, "ancien contenu bien plus long que la suite\n");
  LancementProcessus l{"/bin/sh",
                       {"-c", "echo un; echo deux >&2; echo trois; echo quatre >&2"},
                       {},
                       {},
                       journal};
  l.erreurs_sur_sortie = true;
  auto p = lancer_processus(l);
  ASSERT_TRUE(p) << p.error().texte();
  auto fin = p->attendre();
  ASSERT_TRUE(fin);
  EXPECT_EQ(fin->code, 0);
  EXPECT_EQ(test::lire(journal), "un\ndeux\ntrois\nquatre\n");
}

TEST(LancementProcessus, TwoOpensOfOneFileKeepTheirOwnOffsets) {
  // Without the option the two streams are opened apart: the error file is
  // appended to, standard output truncated.
  test::DossierTemporaire d;
  test::ecrire(d / "erreurs.log", "avant\n");
  LancementProcessus l{"/bin/sh", {"-c", "echo sortie; echo erreur >&2"}, {}, d / "erreurs.log",
                       d / "sortie.log"};
  auto p = lancer_processus(l);
  ASSERT_TRUE(p);
  ASSERT_TRUE(p->attendre());
  EXPECT_EQ(test::lire(d / "sortie.log"), "sortie\n");
  EXPECT_EQ(test::lire(d / "erreurs.log"), "avant\nerreur\n");
}

}  // namespace
}  // namespace kavelo::plateforme
