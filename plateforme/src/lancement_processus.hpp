#pragma once
// Child processes of helper programs: started with arguments and added
// environment variables, standard input inherited, standard output discarded,
// standard error into a file, and no other descriptor of ours (not the
// household database, not the bridge's socket). Every child dies with the
// program: a crash or a SIGKILL leaves no helper behind holding memory.

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "erreur.hpp"

namespace kavelo::plateforme {

struct LancementProcessus {
  std::string programme;  // a path, or a name looked up through PATH
  std::vector<std::string> arguments;
  std::vector<std::pair<std::string, std::string>> environnement;  // added to ours
  std::filesystem::path erreurs;  // standard error when named, else discarded
  std::filesystem::path sortie;   // standard output when named, else discarded
  bool sans_entree = false;       // standard input from /dev/null instead of ours
  int entree = -1;  // standard input from this descriptor (a pipe's end) when set
  // Standard error a duplicate of standard output (one open file, one
  // offset), so that both streams go into one log without overwriting each
  // other; `erreurs` is then unused.
  bool erreurs_sur_sortie = false;
  int sortie_descripteur = -1;  // standard output to this descriptor (a pipe's end) when set
};

// How a child ended, as the wait reported it.
struct FinProcessus {
  bool signal = false;  // killed by a signal rather than exiting
  int code = 0;         // exit code, or signal number
};

// "exit code: 1", "signal: 9".
std::string texte_fin(const FinProcessus& fin);

class Processus {
 public:
  Processus() = default;
  explicit Processus(pid_t pid) : pid_(pid) {}
  Processus(Processus&& autre) noexcept;
  Processus& operator=(Processus&& autre) noexcept;
  Processus(const Processus&) = delete;
  Processus& operator=(const Processus&) = delete;
  // Drops the handle without stopping the child (the owner stops it first).
  ~Processus() = default;

  pid_t pid() const { return pid_; }
  bool termine() const { return fin_.has_value(); }
  const std::optional<FinProcessus>& fin() const { return fin_; }

  // Immediate kill; a child already ended counts as done.
  Resultat<void> tuer();
  // Waits without limit; gives how the child ended.
  Resultat<FinProcessus> attendre();
  // Asks without waiting: none while it runs.
  Resultat<std::optional<FinProcessus>> verifier();

 private:
  pid_t pid_ = -1;
  std::optional<FinProcessus> fin_;
};

// The error of a start that failed carries the system's text. The child
// gets SIGKILL when the program ends, however it ends: every child is
// started from one thread that lives as long as the program (the signal
// follows the thread that started a child, not the process).
Resultat<Processus> lancer_processus(const LancementProcessus& lancement);

}  // namespace kavelo::plateforme
