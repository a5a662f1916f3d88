#pragma once
// Runs part of a test as an ordinary user: root ignores the permissions that
// make a file impossible to delete, so a test of that failure forks, hands
// its folder to the unprivileged user "nobody" and drops root in the child.

#include <filesystem>
#include <functional>
#include <string>

namespace kavelo::test {

struct IssueEnfant {
  int statut = -1;     // the child's exit status; -1 when it could not run
  std::string sortie;  // what it wrote on the pipe it was given
};

// Runs `travail` in a child process, without root privileges when the test
// runs as root (`dossier` and all it holds are then given to nobody first).
// The child must not use threads the parent started: it has none of them. `travail` writes its
// findings to the given file descriptor and gives the child's exit status.
IssueEnfant executer_sans_root(const std::filesystem::path& dossier,
                               const std::function<int(int sortie)>& travail);

}  // namespace kavelo::test
