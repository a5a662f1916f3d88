#include "lancement_processus.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>

extern char** environ;

namespace kavelo::plateforme {

namespace {

FinProcessus lire_statut(int statut) {
  if (WIFSIGNALED(statut)) return FinProcessus{true, WTERMSIG(statut)};
  return FinProcessus{false, WEXITSTATUS(statut)};
}

Erreur erreur_systeme(int code) { return Erreur::systeme({code, std::generic_category()}); }

struct Actions {
  posix_spawn_file_actions_t a;
  Actions() { posix_spawn_file_actions_init(&a); }
  ~Actions() { posix_spawn_file_actions_destroy(&a); }
};

struct Attributs {
  posix_spawnattr_t a;
  Attributs() { posix_spawnattr_init(&a); }
  ~Attributs() { posix_spawnattr_destroy(&a); }
};

}  // namespace

std::string texte_fin(const FinProcessus& fin) {
  return (fin.signal ? "signal: " : "exit code: ") + std::to_string(fin.code);
}

Processus::Processus(Processus&& autre) noexcept
    : pid_(std::exchange(autre.pid_, -1)), fin_(std::exchange(autre.fin_, std::nullopt)) {}

Processus& Processus::operator=(Processus&& autre) noexcept {
  pid_ = std::exchange(autre.pid_, -1);
  fin_ = std::exchange(autre.fin_, std::nullopt);
  return *this;
}

Resultat<void> Processus::tuer() {
  if (pid_ <= 0 || fin_) return {};
  // The child is not reaped before its wait, so its number cannot pass to
  // another process while we hold it.
  if (::kill(pid_, SIGKILL) != 0 && errno != ESRCH) return echec(erreur_systeme(errno));
  return {};
}

Resultat<FinProcessus> Processus::attendre() {
  if (fin_) return *fin_;
  if (pid_ <= 0) return echec(Erreur("aucun processus"));
  int statut = 0;
  for (;;) {
    const pid_t r = ::waitpid(pid_, &statut, 0);
    if (r == pid_) break;
    if (r < 0 && errno == EINTR) continue;
    return echec(erreur_systeme(errno));
  }
  fin_ = lire_statut(statut);
  return *fin_;
}

Resultat<std::optional<FinProcessus>> Processus::verifier() {
  if (fin_) return fin_;
  if (pid_ <= 0) return echec(Erreur("aucun processus"));
  int statut = 0;
  const pid_t r = ::waitpid(pid_, &statut, WNOHANG);
  if (r < 0) return echec(erreur_systeme(errno));
  if (r == 0) return std::optional<FinProcessus>{};
  fin_ = lire_statut(statut);
  return fin_;
}

Resultat<Processus> lancer_processus(const LancementProcessus& l) {
  // Our environment with the added variables in place of any of the same name.
  std::map<std::string, std::string> ajouts(l.environnement.begin(), l.environnement.end());
  std::vector<std::string> env;
  for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
    const std::string_view v(*e);
    const auto egal = v.find('=');
    if (egal != std::string_view::npos && ajouts.contains(std::string(v.substr(0, egal)))) continue;
    env.emplace_back(v);
  }
  for (const auto& [nom, valeur] : ajouts) env.push_back(nom + "=" + valeur);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  std::vector<std::string> args;
  args.push_back(l.programme);
  args.insert(args.end(), l.arguments.begin(), l.arguments.end());
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  Actions actions;
  const std::string sortie = l.sortie.empty() ? std::string("/dev/null") : l.sortie.string();
  posix_spawn_file_actions_addopen(&actions.a, STDOUT_FILENO, sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (l.entree >= 0) posix_spawn_file_actions_adddup2(&actions.a, l.entree, STDIN_FILENO);
  else if (l.sans_entree) posix_spawn_file_actions_addopen(&actions.a, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  const std::string erreurs = l.erreurs.string();
  if (l.erreurs_sur_sortie) {
    posix_spawn_file_actions_adddup2(&actions.a, STDOUT_FILENO, STDERR_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions.a, STDERR_FILENO, erreurs.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0600);
  }
  // Whatever other descriptor another thread opened without O_CLOEXEC.
  posix_spawn_file_actions_addclosefrom_np(&actions.a, 3);
  Attributs attributs;
  // A child starts with the default signal dispositions and mask.
  sigset_t tous;
  sigfillset(&tous);
  sigset_t aucun;
  sigemptyset(&aucun);
  posix_spawnattr_setsigdefault(&attributs.a, &tous);
  posix_spawnattr_setsigmask(&attributs.a, &aucun);
  posix_spawnattr_setflags(&attributs.a, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  pid_t pid = -1;
  const int code = ::posix_spawnp(&pid, l.programme.c_str(), &actions.a, &attributs.a,
                                  argv.data(), envp.data());
  if (code != 0) return echec(erreur_systeme(code));
  return Processus(pid);
}

}  // namespace kavelo::plateforme
