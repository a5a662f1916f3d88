#include "dossier_borne.hpp"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

namespace kavelo {

namespace fs = std::filesystem;

namespace {

class DescripteurDossier {
 public:
  explicit DescripteurDossier(int fd) : fd_(fd) {}
  DescripteurDossier(const DescripteurDossier&) = delete;
  DescripteurDossier& operator=(const DescripteurDossier&) = delete;
  ~DescripteurDossier() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

// Without openat2 (kernels before 5.6): both ends resolved, the file's real
// path must lie under the folder's; then opened without following a last link.
int ouvrir_par_chemins_reels(const fs::path& dossier, const fs::path& relatif, int drapeaux) {
  char reel_dossier[PATH_MAX], reel_fichier[PATH_MAX];
  if (::realpath(dossier.c_str(), reel_dossier) == nullptr) return -1;
  if (::realpath((dossier / relatif).c_str(), reel_fichier) == nullptr) return -1;
  const std::string base = std::string(reel_dossier) + "/";
  if (std::string(reel_fichier).rfind(base, 0) != 0) {
    errno = EXDEV;
    return -1;
  }
  return ::open(reel_fichier, drapeaux | O_CLOEXEC | O_NOFOLLOW);
}

}  // namespace

int ouvrir_dans_dossier(const fs::path& dossier, const fs::path& relatif, int drapeaux) {
  if (relatif.empty() || relatif.is_absolute()) {
    errno = EXDEV;
    return -1;
  }
  const DescripteurDossier base(::open(dossier.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (base.get() < 0) return -1;
  open_how comment{};
  comment.flags = static_cast<std::uint64_t>(drapeaux | O_CLOEXEC);
  comment.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
  const long fd = ::syscall(SYS_openat2, base.get(), relatif.c_str(), &comment, sizeof comment);
  if (fd >= 0) return static_cast<int>(fd);
  if (errno == ENOSYS) return ouvrir_par_chemins_reels(dossier, relatif, drapeaux);
  return -1;
}

bool fichier_dans_dossier(const fs::path& dossier, const fs::path& chemin) {
  const fs::path relatif = chemin.lexically_relative(dossier);
  if (relatif.empty() || *relatif.begin() == "..") return false;
  const DescripteurDossier fd(ouvrir_dans_dossier(dossier, relatif, O_PATH));
  struct stat etat {};
  return fd.get() >= 0 && ::fstat(fd.get(), &etat) == 0 && S_ISREG(etat.st_mode);
}

}  // namespace kavelo
