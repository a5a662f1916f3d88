#include "gardien_descendants.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace kavelo::test {

namespace {

// "KAVELO_LIGNEE_ESSAI=" and 32 hex digits.
constexpr std::size_t kLongueurMarque = sizeof kVariableLignee + 32;

// Whether one of the NUL-separated entries of the process's environment is
// exactly `marque`. Read through a fixed buffer: the watcher allocates
// nothing, since it was forked from a program that may hold locks.
bool porte_la_marque(int fd, const char* marque, std::size_t longueur) {
  char tampon[8192];
  std::size_t pos = 0;
  bool egal = true;
  for (;;) {
    const ssize_t n = ::read(fd, tampon, sizeof tampon);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return egal && pos == longueur;
    for (ssize_t i = 0; i < n; ++i) {
      const char c = tampon[i];
      if (c == '\0') {
        if (egal && pos == longueur) return true;
        pos = 0;
        egal = true;
      } else if (egal && pos < longueur && marque[pos] == c) {
        ++pos;
      } else {
        egal = false;
      }
    }
  }
}

// One pass over /proc: every marked process is killed; how many were.
int tuer_les_marques(const char* marque, std::size_t longueur) {
  const int proc = ::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (proc < 0) return 0;
  const pid_t moi = ::getpid();
  int tues = 0;
  alignas(dirent64) char entrees[16384];
  for (;;) {
    const ssize_t n = ::getdents64(proc, entrees, sizeof entrees);
    if (n <= 0) break;
    for (ssize_t p = 0; p < n;) {
      const auto* e = reinterpret_cast<const dirent64*>(entrees + p);
      p += e->d_reclen;
      pid_t pid = 0;
      bool nombre = e->d_name[0] != '\0';
      for (const char* c = e->d_name; *c != '\0' && nombre; ++c) {
        nombre = *c >= '0' && *c <= '9';
        pid = pid * 10 + (*c - '0');
      }
      if (!nombre || pid <= 1 || pid == moi) continue;
      char chemin[64] = "";
      std::strcat(chemin, e->d_name);
      std::strcat(chemin, "/environ");
      const int fd = ::openat(proc, chemin, O_RDONLY | O_CLOEXEC);
      if (fd < 0) continue;
      const bool marque_trouvee = porte_la_marque(fd, marque, longueur);
      ::close(fd);
      if (marque_trouvee && ::kill(pid, SIGKILL) == 0) ++tues;
    }
  }
  ::close(proc);
  return tues;
}

[[noreturn]] void veiller(int lecture, const char* marque, std::size_t longueur) {
  // Neither the terminal's signals nor a stop of the program's group may end
  // the watch before its work is done.
  for (const int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) ::signal(s, SIG_IGN);
  // Holding the test's output open would keep CTest waiting for its end.
  const int nul = ::open("/dev/null", O_RDWR);
  for (int fd = 0; fd <= 2; ++fd) ::dup2(nul, fd);
  ::dup2(lecture, 3);
  ::close_range(4, ~0U, 0);
  char octet;
  for (;;) {
    const ssize_t n = ::read(3, &octet, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // the program has ended: its end of the pipe closed
  }
  // A process killed while it was starting a child may leave one that the
  // pass before did not see: passes go on until a few in a row find none.
  const timespec pause{0, 20'000'000};
  for (int calmes = 0, passes = 0; calmes < 3 && passes < 200; ++passes) {
    calmes = tuer_les_marques(marque, longueur) == 0 ? calmes + 1 : 0;
    ::nanosleep(&pause, nullptr);
  }
  ::_exit(0);
}

}  // namespace

bool garder_descendants() {
  static const bool lance = [] {
    unsigned char aleatoire[16];
    if (::getrandom(aleatoire, sizeof aleatoire, 0) != static_cast<ssize_t>(sizeof aleatoire))
      return false;
    static constexpr char kHex[] = "0123456789abcdef";
    char jeton[33] = "";
    for (std::size_t i = 0; i < sizeof aleatoire; ++i) {
      jeton[2 * i] = kHex[aleatoire[i] >> 4];
      jeton[2 * i + 1] = kHex[aleatoire[i] & 0xF];
    }
    char marque[kLongueurMarque] = "";
    std::strcat(marque, kVariableLignee);
    std::strcat(marque, "=");
    std::strcat(marque, jeton);
    const std::size_t longueur = std::strlen(marque);

    // The program keeps the writing end (closed on exec, so that no child
    // holds it); the watcher sees the end of the pipe when the program ends.
    int tube[2];
    if (::pipe2(tube, O_CLOEXEC) != 0) return false;
    const pid_t intermediaire = ::fork();
    if (intermediaire < 0) {
      ::close(tube[0]);
      ::close(tube[1]);
      return false;
    }
    if (intermediaire == 0) {
      // Forked twice, so that the watcher is no child of the program (tests
      // count their children) and leaves its session.
      ::setsid();
      const pid_t gardien = ::fork();
      if (gardien == 0) {
        ::close(tube[1]);
        veiller(tube[0], marque, longueur);
      }
      ::_exit(gardien < 0 ? 1 : 0);
    }
    ::close(tube[0]);
    int statut = 0;
    while (::waitpid(intermediaire, &statut, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(statut) || WEXITSTATUS(statut) != 0) {
      ::close(tube[1]);
      return false;
    }
    return ::setenv(kVariableLignee, jeton, 1) == 0;
  }();
  return lance;
}

}  // namespace kavelo::test
