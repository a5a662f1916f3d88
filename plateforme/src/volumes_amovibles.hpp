#pragma once
// The plugged-in removable drives, where a household brings update packages
// on a USB key. A system without drive letters has no `D:` to `Z:`: every
// mount point at or below /media, /run/media or /mnt is a drive root (udisks2
// mounts keys at /media/<user>/<label> or /run/media/<user>/<label>, and a
// disk mounted by hand usually lies under /mnt). The system's own disks are
// never searched, and nothing is mounted here.

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace kavelo::plateforme {

// /proc/self/mountinfo is read up to this size.
inline constexpr std::size_t kTailleMaxMountinfo = 4u << 20;

// The mount point of every line of a mountinfo text that parses, its octal
// escapes (\040 space, \011 tab, \012 line feed, \134 backslash) decoded, in
// the text's order; a line that does not parse is skipped.
std::vector<std::string> lire_points_montage(std::string_view mountinfo);

// True for /media, /run/media, /mnt and anything below them.
bool racine_amovible(std::string_view point);

// The drive roots of a mountinfo text, in ascending byte order, each once,
// kept only when `repond` says the file system answers for it.
std::vector<std::filesystem::path> racines_amovibles(std::string_view mountinfo,
                                                     const std::function<bool(const std::filesystem::path&)>& repond);

// True when statvfs answers for the path within `delai` (a stale network
// mount or a drive without a medium does not).
bool systeme_fichiers_repond(const std::filesystem::path& point, std::chrono::milliseconds delai);

// The drive roots of this system now, each answering statvfs within `delai`.
std::vector<std::filesystem::path> lister_volumes_amovibles(std::chrono::milliseconds delai = std::chrono::seconds(2));

// Runs `travail` on a thread of its own and waits at most `delai` for it;
// none when it has not finished by then (it is left to finish alone, with
// nothing of the caller's but its own copy of what it was given).
template <class T>
std::optional<T> executer_avec_delai(std::function<T()> travail, std::chrono::milliseconds delai) {
  struct Partage {
    std::mutex verrou;
    std::condition_variable fini;
    std::optional<T> resultat;
  };
  auto partage = std::make_shared<Partage>();
  std::thread([partage, travail = std::move(travail)]() mutable {
    T r = travail();
    const std::lock_guard tenue(partage->verrou);
    partage->resultat = std::move(r);
    partage->fini.notify_all();
  }).detach();
  std::unique_lock tenue(partage->verrou);
  partage->fini.wait_for(tenue, delai, [&] { return partage->resultat.has_value(); });
  return std::move(partage->resultat);
}

}  // namespace kavelo::plateforme
