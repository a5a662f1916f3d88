#include "processus.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace kavelo::test {

SortieProgramme executer_programme(const std::vector<std::string>& arguments,
                                   const std::string& entree) {
  SortieProgramme resultat;
  int vers_enfant[2];
  int depuis_enfant[2];
  if (arguments.empty() || ::pipe2(vers_enfant, O_CLOEXEC) != 0) return resultat;
  if (::pipe2(depuis_enfant, O_CLOEXEC) != 0) {
    ::close(vers_enfant[0]);
    ::close(vers_enfant[1]);
    return resultat;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, vers_enfant[0], 0);
  posix_spawn_file_actions_adddup2(&actions, depuis_enfant[1], 1);
  std::vector<char*> argv;
  for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int rc = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(vers_enfant[0]);
  ::close(depuis_enfant[1]);
  if (rc == 0) {
    // Small inputs only: the pipe's buffer takes them whole.
    std::size_t fait = 0;
    ::signal(SIGPIPE, SIG_IGN);
    while (fait < entree.size()) {
      const ssize_t n = ::write(vers_enfant[1], entree.data() + fait, entree.size() - fait);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      fait += static_cast<std::size_t>(n);
    }
  }
  ::close(vers_enfant[1]);
  char tampon[4096];
  for (;;) {
    const ssize_t n = ::read(depuis_enfant[0], tampon, sizeof tampon);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    resultat.sortie.append(tampon, static_cast<std::size_t>(n));
  }
  ::close(depuis_enfant[0]);
  if (rc != 0) return resultat;
  int statut = 0;
  while (::waitpid(pid, &statut, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(statut)) resultat.statut = WEXITSTATUS(statut);
  return resultat;
}

}  // namespace kavelo::test
