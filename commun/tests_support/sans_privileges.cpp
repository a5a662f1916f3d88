#include "sans_privileges.hpp"

#include <sys/wait.h>
#include <unistd.h>

namespace kavelo::test {

namespace {
constexpr uid_t kPersonne = 65534;
}

IssueEnfant executer_sans_root(const std::filesystem::path& dossier,
                               const std::function<int(int sortie)>& travail) {
  IssueEnfant issue;
  int tube[2];
  if (::pipe(tube) != 0) return issue;
  const pid_t pid = ::fork();
  if (pid < 0) return issue;
  if (pid == 0) {
    ::close(tube[0]);
    if (::geteuid() == 0) {
      bool donne = ::chown(dossier.c_str(), kPersonne, kPersonne) == 0;
      std::error_code ec;
      for (const auto& e : std::filesystem::recursive_directory_iterator(dossier, ec))
        donne = donne && ::lchown(e.path().c_str(), kPersonne, kPersonne) == 0;
      if (!donne || ec || ::setgid(kPersonne) != 0 || ::setuid(kPersonne) != 0) ::_exit(125);
    }
    const int statut = travail(tube[1]);
    ::close(tube[1]);
    ::_exit(statut);
  }
  ::close(tube[1]);
  char morceau[4096];
  ssize_t n;
  while ((n = ::read(tube[0], morceau, sizeof morceau)) > 0)
    issue.sortie.append(morceau, static_cast<std::size_t>(n));
  ::close(tube[0]);
  int statut = 0;
  if (::waitpid(pid, &statut, 0) == pid && WIFEXITED(statut)) issue.statut = WEXITSTATUS(statut);
  return issue;
}

}  // namespace kavelo::test
