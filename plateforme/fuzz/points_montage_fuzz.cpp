// The mountinfo reader: any bytes give mount points without a fault, each
// an absolute path, and the removable roots taken from them are sorted,
// each once, all at or below /media, /run/media or /mnt.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "volumes_amovibles.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace kavelo::plateforme;
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  for (const auto& p : lire_points_montage(texte)) {
    if (p.empty() || p.front() != '/') std::abort();
  }
  std::vector<std::string> racines;
  for (const auto& r : racines_amovibles(texte, [](const std::filesystem::path&) { return true; })) {
    racines.push_back(r.string());
  }
  if (!std::is_sorted(racines.begin(), racines.end())) std::abort();
  if (std::adjacent_find(racines.begin(), racines.end()) != racines.end()) std::abort();
  for (const auto& r : racines) {
    if (!racine_amovible(r) || r != std::filesystem::path(r).lexically_normal().string()) std::abort();
  }
  return 0;
}
