#include "processus_enfant.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

extern char** environ;

namespace kavelo::test {

ProcessusEnfant::ProcessusEnfant(const std::string& programme,
                                 const std::vector<std::pair<std::string, std::string>>& environnement)
    : ProcessusEnfant(std::vector<std::string>{programme}, environnement) {}

ProcessusEnfant::ProcessusEnfant(const std::vector<std::string>& commande,
                                 const std::vector<std::pair<std::string, std::string>>& environnement,
                                 const std::string& erreurs, bool avec_entree) {
  std::vector<std::string> variables;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string v = *e;
    bool remplacee = false;
    for (const auto& [nom, valeur] : environnement) remplacee |= v.starts_with(nom + "=");
    if (!remplacee) variables.push_back(v);
  }
  for (const auto& [nom, valeur] : environnement) variables.push_back(nom + "=" + valeur);
  std::vector<char*> envp;
  for (auto& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);

  int tube[2];
  if (::pipe2(tube, O_CLOEXEC) != 0) return;
  int tube_entree[2] = {-1, -1};
  if (avec_entree && ::pipe2(tube_entree, O_CLOEXEC) != 0) {
    ::close(tube[0]);
    ::close(tube[1]);
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
  if (avec_entree) posix_spawn_file_actions_adddup2(&actions, tube_entree[0], STDIN_FILENO);
  if (!erreurs.empty()) {
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, erreurs.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0644);
  }
  std::vector<std::string> mots = commande;
  std::vector<char*> argv;
  for (auto& m : mots) argv.push_back(m.data());
  argv.push_back(nullptr);
  if (posix_spawnp(&pid_, mots.at(0).c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  ::close(tube[1]);
  sortie_ = tube[0];
  if (avec_entree) {
    ::close(tube_entree[0]);
    entree_ = tube_entree[1];
  }
}

bool ProcessusEnfant::ecrire(const std::string& octets) {
  ::signal(SIGPIPE, SIG_IGN);
  std::size_t fait = 0;
  while (entree_ >= 0 && fait < octets.size()) {
    const ssize_t n = ::write(entree_, octets.data() + fait, octets.size() - fait);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    fait += static_cast<std::size_t>(n);
  }
  return entree_ >= 0;
}

void ProcessusEnfant::fermer_entree() {
  if (entree_ >= 0) ::close(entree_);
  entree_ = -1;
}

ProcessusEnfant::~ProcessusEnfant() {
  if (pid_ > 0 && !statut_) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  if (sortie_ >= 0) ::close(sortie_);
  if (entree_ >= 0) ::close(entree_);
}

std::optional<std::string> ProcessusEnfant::ligne(std::chrono::milliseconds delai) {
  const auto fin = std::chrono::steady_clock::now() + delai;
  for (;;) {
    const auto pos = tampon_.find('\n');
    if (pos != std::string::npos) {
      std::string l = tampon_.substr(0, pos);
      tampon_.erase(0, pos + 1);
      return l;
    }
    const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(fin - std::chrono::steady_clock::now());
    if (reste.count() <= 0) return std::nullopt;
    pollfd p{sortie_, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(reste.count())) <= 0) continue;
    char morceau[4096];
    const ssize_t n = ::read(sortie_, morceau, sizeof morceau);
    if (n <= 0) return std::nullopt;
    tampon_.append(morceau, static_cast<std::size_t>(n));
  }
}

void ProcessusEnfant::signaler(int signal) {
  if (pid_ > 0 && !statut_) ::kill(pid_, signal);
}

std::optional<int> ProcessusEnfant::attendre(std::chrono::milliseconds delai) {
  if (statut_) return statut_;
  const auto fin = std::chrono::steady_clock::now() + delai;
  while (pid_ > 0) {
    int s = 0;
    const pid_t r = ::waitpid(pid_, &s, WNOHANG);
    if (r == pid_) {
      statut_ = WIFEXITED(s) ? WEXITSTATUS(s) : 128 + WTERMSIG(s);
      return statut_;
    }
    if (std::chrono::steady_clock::now() >= fin) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return std::nullopt;
}

std::string dossier_build() {
  const char* b = std::getenv("KAVELO_BUILD");
  return b ? b : ".";
}

std::string pont_des_essais() { return dossier_build() + "/tembra_pont_essais"; }

}  // namespace kavelo::test
