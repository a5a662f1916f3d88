#include "volumes_amovibles.hpp"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace kavelo::plateforme {

namespace fs = std::filesystem;

namespace {

std::vector<std::string_view> champs_montage(std::string_view ligne) {
  std::vector<std::string_view> champs;
  std::size_t i = 0;
  while (i < ligne.size()) {
    while (i < ligne.size() && ligne[i] == ' ') ++i;
    const std::size_t debut = i;
    while (i < ligne.size() && ligne[i] != ' ') ++i;
    if (i > debut) champs.push_back(ligne.substr(debut, i - debut));
  }
  return champs;
}

bool chiffres_montage(std::string_view t) {
  return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The octal escapes of a mountinfo field; none when one is malformed.
std::optional<std::string> decoder_octal(std::string_view champ) {
  std::string r;
  for (std::size_t i = 0; i < champ.size(); ++i) {
    if (champ[i] != '\\') {
      r.push_back(champ[i]);
      continue;
    }
    if (i + 3 >= champ.size()) return std::nullopt;
    int valeur = 0;
    for (std::size_t k = 1; k <= 3; ++k) {
      const char c = champ[i + k];
      if (c < '0' || c > '7') return std::nullopt;
      valeur = valeur * 8 + (c - '0');
    }
    if (valeur == 0 || valeur > 255) return std::nullopt;
    r.push_back(static_cast<char>(valeur));
    i += 3;
  }
  return r;
}

bool sous(std::string_view point, std::string_view racine) {
  return point == racine || (point.starts_with(racine) && point.size() > racine.size() && point[racine.size()] == '/');
}

}  // namespace

std::vector<std::string> lire_points_montage(std::string_view mountinfo) {
  std::vector<std::string> points;
  std::size_t debut = 0;
  while (debut < mountinfo.size()) {
    std::size_t fin = mountinfo.find('\n', debut);
    if (fin == std::string_view::npos) fin = mountinfo.size();
    const auto champs = champs_montage(mountinfo.substr(debut, fin - debut));
    debut = fin + 1;
    // id, parent, major:minor, root, mount point, options, optional fields,
    // "-", type, source, super options.
    if (champs.size() < 9 || !chiffres_montage(champs[0]) || !chiffres_montage(champs[1])) continue;
    const std::size_t deux_points = champs[2].find(':');
    if (deux_points == std::string_view::npos || !chiffres_montage(champs[2].substr(0, deux_points)) ||
        !chiffres_montage(champs[2].substr(deux_points + 1))) {
      continue;
    }
    const auto tiret = std::find(champs.begin() + 6, champs.end(), std::string_view("-"));
    if (tiret == champs.end() || champs.end() - tiret < 3) continue;
    auto point = decoder_octal(champs[4]);
    if (!point || !point->starts_with('/')) continue;
    points.push_back(std::move(*point));
  }
  return points;
}

bool racine_amovible(std::string_view point) {
  return sous(point, "/media") || sous(point, "/run/media") || sous(point, "/mnt");
}

std::vector<fs::path> racines_amovibles(std::string_view mountinfo, const std::function<bool(const fs::path&)>& repond) {
  std::vector<std::string> points;
  for (const std::string& p : lire_points_montage(mountinfo)) {
    // The kernel writes its mount points normalised; anything else is taken
    // in that form, so that one folder is never searched twice.
    std::string normal = fs::path(p).lexically_normal().string();
    while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
    if (racine_amovible(normal)) points.push_back(std::move(normal));
  }
  std::ranges::sort(points);
  points.erase(std::unique(points.begin(), points.end()), points.end());
  std::vector<fs::path> racines;
  for (const std::string& p : points) {
    if (repond(p)) racines.emplace_back(p);
  }
  return racines;
}

bool systeme_fichiers_repond(const fs::path& point, std::chrono::milliseconds delai) {
  const auto repondu = executer_avec_delai<bool>(
      [point] {
        struct statvfs v {};
        return ::statvfs(point.c_str(), &v) == 0;
      },
      delai);
  return repondu.value_or(false);
}

std::vector<fs::path> lister_volumes_amovibles(std::chrono::milliseconds delai) {
  std::string texte;
  const int fd = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  char bloc[65536];
  while (texte.size() < kTailleMaxMountinfo) {
    const ssize_t n = ::read(fd, bloc, std::min(sizeof bloc, kTailleMaxMountinfo - texte.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    texte.append(bloc, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return racines_amovibles(texte, [delai](const fs::path& p) { return systeme_fichiers_repond(p, delai); });
}

}  // namespace kavelo::plateforme
