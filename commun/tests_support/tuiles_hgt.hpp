#pragma once
// Elevation tiles written by the tests: the `.hgt` layout (big-endian int16,
// n × n, north row first) of a function of (lat, lon), so that every
// expected value can be worked out by hand.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace kavelo::test {

inline std::string nom_tuile_hgt(int i, int j) {
  char nom[32];
  std::snprintf(nom, sizeof nom, "%c%02d%c%03d", i >= 0 ? 'N' : 'S', std::abs(i), j >= 0 ? 'E' : 'W',
                std::abs(j));
  return nom;
}

inline void ecrire_octets_hgt(const std::filesystem::path& chemin, const std::vector<std::int16_t>& v) {
  std::filesystem::create_directories(chemin.parent_path());
  std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
  for (std::int16_t e : v) {
    const auto u = static_cast<std::uint16_t>(e);
    f.put(static_cast<char>(u >> 8));
    f.put(static_cast<char>(u & 0xFF));
  }
}

// <dossier>/N45/N45E006.hgt for the square (i, j), `f(lat, lon)` rounded at each sample.
template <class F>
std::filesystem::path ecrire_tuile_hgt(const std::filesystem::path& dossier, int i, int j, int n, F f) {
  std::vector<std::int16_t> v(static_cast<std::size_t>(n) * n);
  for (int r = 0; r < n; ++r) {
    const double lat = i + 1 - static_cast<double>(r) / (n - 1);
    for (int c = 0; c < n; ++c) {
      const double lon = j + static_cast<double>(c) / (n - 1);
      v[static_cast<std::size_t>(r) * n + c] = static_cast<std::int16_t>(std::lround(f(lat, lon)));
    }
  }
  const std::string nom = nom_tuile_hgt(i, j);
  const auto chemin = dossier / nom.substr(0, 3) / (nom + ".hgt");
  ecrire_octets_hgt(chemin, v);
  return chemin;
}

inline std::filesystem::path ecrire_marque_mer(const std::filesystem::path& dossier, int i, int j) {
  const std::string nom = nom_tuile_hgt(i, j);
  const auto chemin = dossier / nom.substr(0, 3) / (nom + ".mer");
  std::filesystem::create_directories(chemin.parent_path());
  std::ofstream(chemin).put('\n');
  return chemin;
}

}  // namespace kavelo::test
