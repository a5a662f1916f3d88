#include "lancement_processus.hpp"

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <new>
#include <thread>

extern char** environ;

namespace kavelo::plateforme {

namespace {

FinProcessus lire_statut(int statut) {
  if (WIFSIGNALED(statut)) return FinProcessus{true, WTERMSIG(statut)};
  return FinProcessus{false, WEXITSTATUS(statut)};
}

Erreur erreur_systeme(int code) { return Erreur::systeme({code, std::generic_category()}); }

class DescripteurLancement {
 public:
  DescripteurLancement() = default;
  explicit DescripteurLancement(int fd) : fd_(fd) {}
  DescripteurLancement(const DescripteurLancement&) = delete;
  DescripteurLancement& operator=(const DescripteurLancement&) = delete;
  ~DescripteurLancement() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_ = -1;
};

// A copy above the standard three, closed at exec: moving it onto 0, 1 or 2
// in the child can then never overwrite another of the three.
DescripteurLancement au_dessus_des_standards(int fd) { return DescripteurLancement(::fcntl(fd, F_DUPFD_CLOEXEC, 3)); }

// What the child needs, all made before it starts; it reads this and writes
// only `erreur`, in the memory it shares with us until its exec.
struct Depart {
  const char* chemin = nullptr;
  char* const* argv = nullptr;
  char* const* envp = nullptr;
  int entree = -1;  // onto 0 when set, else ours is kept
  int sortie = -1;
  int erreurs = -1;
  pid_t parent = -1;
  int limite_descripteurs = 1024;
  volatile int erreur = 0;
};

[[noreturn]] void echec_enfant(Depart* d) {
  d->erreur = errno != 0 ? errno : EINVAL;
  ::_exit(127);
}

// The child, on a stack of its own, until its exec: only calls that are safe
// between a clone and an exec.
int demarrer_enfant(void* donnees) {
  auto* d = static_cast<Depart*>(donnees);
  // It dies with the thread that starts it, which lives as long as the
  // program. A program already gone before this line sends no signal: its
  // pid, no longer our parent's, tells.
  if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) echec_enfant(d);
  if (::getppid() != d->parent) {
    errno = ESRCH;
    echec_enfant(d);
  }
  // The default dispositions: no handler of ours runs in the child.
  // Straight to the kernel: the C library refuses its own two signals, and
  // one ignored by whoever started us would pass on through the exec. All
  // zeros is SIG_DFL, no flags and an empty mask whatever the layout.
  for (int s = 1; s < NSIG; ++s) {
    if (s == SIGKILL || s == SIGSTOP) continue;
    unsigned long defaut[4] = {0, 0, 0, 0};
    ::syscall(SYS_rt_sigaction, s, defaut, nullptr, sizeof(std::uint64_t));
  }
  if (d->entree >= 0 && ::dup2(d->entree, STDIN_FILENO) < 0) echec_enfant(d);
  if (::dup2(d->sortie, STDOUT_FILENO) < 0 || ::dup2(d->erreurs, STDERR_FILENO) < 0) echec_enfant(d);
  // Whatever other descriptor another thread opened without O_CLOEXEC.
  if (::close_range(3, ~0U, 0) != 0) {
    for (int fd = 3; fd < d->limite_descripteurs; ++fd) ::close(fd);
  }
  sigset_t aucun;
  sigemptyset(&aucun);
  ::sigprocmask(SIG_SETMASK, &aucun, nullptr);
  ::execve(d->chemin, d->argv, d->envp);
  echec_enfant(d);
}

// `nom` as posix_spawnp finds it: as it is with a slash, else the first
// executable file of that name in PATH.
std::optional<std::string> chercher_programme(const std::string& nom) {
  if (nom.empty()) return std::nullopt;
  if (nom.find('/') != std::string::npos) return nom;
  const char* chemins = std::getenv("PATH");
  std::string_view reste = chemins != nullptr && *chemins != '\0' ? chemins : "/usr/local/bin:/usr/bin:/bin";
  for (;;) {
    const auto deux_points = reste.find(':');
    std::string dossier(reste.substr(0, deux_points));
    if (dossier.empty()) dossier = ".";
    const std::string candidat = dossier + "/" + nom;
    struct stat etat {};
    if (::stat(candidat.c_str(), &etat) == 0 && S_ISREG(etat.st_mode) && ::access(candidat.c_str(), X_OK) == 0)
      return candidat;
    if (deux_points == std::string_view::npos) return std::nullopt;
    reste.remove_prefix(deux_points + 1);
  }
}

// Every child starts from this one thread. The parent-death signal follows
// the thread that started a child: started from a pool's thread or a
// service's, a child would die when that thread ends. This one never ends
// before the program.
class FilLancement {
 public:
  static FilLancement& unique() {
    static const bool apres_fork = [] {
      // A forked child has none of our threads: it makes its own at its first start.
      ::pthread_atfork([] { mutex_unique().lock(); }, [] { mutex_unique().unlock(); },
                       [] {
                         new (&mutex_unique()) std::mutex();
                         instance() = nullptr;
                       });
      return true;
    }();
    (void)apres_fork;
    std::lock_guard verrou(mutex_unique());
    // Never destroyed: see above.
    if (instance() == nullptr) instance() = new FilLancement();
    return *instance();
  }

  Resultat<pid_t> executer(std::function<Resultat<pid_t>()> travail) {
    if (std::this_thread::get_id() == id_) return travail();
    std::packaged_task<Resultat<pid_t>()> tache(std::move(travail));
    auto resultat = tache.get_future();
    {
      std::lock_guard verrou(mutex_);
      file_.push_back(std::move(tache));
    }
    cv_.notify_one();
    return resultat.get();
  }

 private:
  FilLancement() {
    std::thread fil([this] { boucle(); });
    id_ = fil.get_id();
    fil.detach();
  }

  [[noreturn]] void boucle() {
    // Signals go to the program's other threads, never to this one.
    sigset_t tous;
    sigfillset(&tous);
    ::pthread_sigmask(SIG_BLOCK, &tous, nullptr);
    for (;;) {
      std::packaged_task<Resultat<pid_t>()> tache;
      {
        std::unique_lock verrou(mutex_);
        cv_.wait(verrou, [this] { return !file_.empty(); });
        tache = std::move(file_.front());
        file_.pop_front();
      }
      tache();
    }
  }

  static std::mutex& mutex_unique() {
    static std::mutex m;
    return m;
  }
  static FilLancement*& instance() {
    static FilLancement* f = nullptr;
    return f;
  }

  std::mutex mutex_;
  std::condition_variable cv_;
  std::deque<std::packaged_task<Resultat<pid_t>()>> file_;
  std::thread::id id_;
};

// Starts the child as posix_spawn would (CLONE_VFORK: we go on once it has
// run its exec or failed), with the parent-death signal set in between.
Resultat<pid_t> demarrer(Depart& depart) {
  constexpr std::size_t kPile = 256 * 1024;
  void* pile = ::mmap(nullptr, kPile, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
  if (pile == MAP_FAILED) return echec(erreur_systeme(errno));
  depart.parent = ::getpid();
  rlimit limite{};
  if (::getrlimit(RLIMIT_NOFILE, &limite) == 0 && limite.rlim_cur != RLIM_INFINITY)
    depart.limite_descripteurs = static_cast<int>(std::min<rlim_t>(limite.rlim_cur, 1 << 20));
  // No handler of ours may run in the child while it shares our memory.
  sigset_t tous, avant;
  sigfillset(&tous);
  ::pthread_sigmask(SIG_BLOCK, &tous, &avant);
  const pid_t pid = ::clone(demarrer_enfant, static_cast<char*>(pile) + kPile, CLONE_VM | CLONE_VFORK | SIGCHLD,
                            &depart);
  const int erreur_clone = errno;
  ::pthread_sigmask(SIG_SETMASK, &avant, nullptr);
  ::munmap(pile, kPile);
  if (pid < 0) return echec(erreur_systeme(erreur_clone));
  if (const int e = depart.erreur; e != 0) {
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    return echec(erreur_systeme(e));
  }
  return pid;
}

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

  const auto chemin = chercher_programme(l.programme);
  if (!chemin) return echec(erreur_systeme(ENOENT));

  auto pid = FilLancement::unique().executer([&]() -> Resultat<pid_t> {
    // Opened here, on the thread that starts the child, closed once it has.
    const std::string sortie = l.sortie.empty() ? std::string("/dev/null") : l.sortie.string();
    const std::string erreurs = l.erreurs.empty() ? std::string("/dev/null") : l.erreurs.string();
    const DescripteurLancement fichier_sortie(l.sortie_descripteur >= 0
                                                  ? -1
                                                  : ::open(sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    const DescripteurLancement fichier_erreurs(
        l.erreurs_sur_sortie ? -1 : ::open(erreurs.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600));
    const DescripteurLancement nul(l.entree < 0 && l.sans_entree ? ::open("/dev/null", O_RDONLY | O_CLOEXEC) : -1);
    if ((l.sortie_descripteur < 0 && fichier_sortie.get() < 0) || (!l.erreurs_sur_sortie && fichier_erreurs.get() < 0) ||
        (l.entree < 0 && l.sans_entree && nul.get() < 0))
      return echec(erreur_systeme(errno));
    const DescripteurLancement entree =
        au_dessus_des_standards(l.entree >= 0 ? l.entree : nul.get() >= 0 ? nul.get() : -1);
    const DescripteurLancement vers_sortie =
        au_dessus_des_standards(l.sortie_descripteur >= 0 ? l.sortie_descripteur : fichier_sortie.get());
    // Onto 2 from the same open file as 1: one offset for both.
    const DescripteurLancement vers_erreurs =
        au_dessus_des_standards(l.erreurs_sur_sortie ? vers_sortie.get() : fichier_erreurs.get());
    const bool avec_entree = l.entree >= 0 || l.sans_entree;
    if ((avec_entree && entree.get() < 0) || vers_sortie.get() < 0 || vers_erreurs.get() < 0)
      return echec(erreur_systeme(errno));
    Depart depart;
    depart.chemin = chemin->c_str();
    depart.argv = argv.data();
    depart.envp = envp.data();
    depart.entree = avec_entree ? entree.get() : -1;
    depart.sortie = vers_sortie.get();
    depart.erreurs = vers_erreurs.get();
    return demarrer(depart);
  });
  if (!pid) return echec(std::move(pid.error()));
  return Processus(*pid);
}

}  // namespace kavelo::plateforme
