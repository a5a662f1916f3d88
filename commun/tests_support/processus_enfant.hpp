#pragma once
// A scoped child process for tests: started with extra environment
// variables, its standard output readable line by line, killed if still
// running when the scope ends.

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kavelo::test {

class ProcessusEnfant {
 public:
  ProcessusEnfant(const std::string& programme, const std::vector<std::pair<std::string, std::string>>& environnement);
  // A command line: the program (found on PATH when it has no slash), then
  // its arguments; its error stream goes to `erreurs` when one is named.
  ProcessusEnfant(const std::vector<std::string>& commande,
                  const std::vector<std::pair<std::string, std::string>>& environnement,
                  const std::string& erreurs = {}, bool avec_entree = false);
  ~ProcessusEnfant();
  ProcessusEnfant(const ProcessusEnfant&) = delete;
  ProcessusEnfant& operator=(const ProcessusEnfant&) = delete;

  bool demarre() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  // The next line of its standard output, none at the end or after `delai`.
  std::optional<std::string> ligne(std::chrono::milliseconds delai);
  // With `avec_entree`: bytes for its standard input, and its end.
  bool ecrire(const std::string& octets);
  void fermer_entree();
  void signaler(int signal);
  // Its exit status once it has ended (128 + n when killed by signal n);
  // none when it still runs after `delai`.
  std::optional<int> attendre(std::chrono::milliseconds delai);

 private:
  pid_t pid_ = -1;
  int sortie_ = -1;
  int entree_ = -1;
  std::string tampon_;
  std::optional<int> statut_;
};

// The build folder given to the tests by CTest.
std::string dossier_build();

// The tests' bridge (build/tembra_pont_essais): the household's bridge, which
// alone also reads the tests' variables (their throw-away keys).
std::string pont_des_essais();

}  // namespace kavelo::test
