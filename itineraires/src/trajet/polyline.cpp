#include "trajet/polyline.hpp"

#include <cmath>
#include <cstdint>

namespace kavelo::itineraires {

namespace {

void ajouter_valeur(std::int64_t v, std::string& sortie) {
  std::uint64_t z = v < 0 ? ~(static_cast<std::uint64_t>(v) << 1) : static_cast<std::uint64_t>(v) << 1;
  while (z >= 0x20) {
    sortie.push_back(static_cast<char>((0x20 | (z & 0x1f)) + 63));
    z >>= 5;
  }
  sortie.push_back(static_cast<char>(z + 63));
}

}  // namespace

std::string encoder_polyline6(const std::vector<std::pair<double, double>>& points) {
  std::string sortie;
  std::int64_t lat0 = 0, lon0 = 0;
  for (const auto& [lat, lon] : points) {
    const auto la = static_cast<std::int64_t>(std::llround(lat * 1e6));
    const auto lo = static_cast<std::int64_t>(std::llround(lon * 1e6));
    ajouter_valeur(la - lat0, sortie);
    ajouter_valeur(lo - lon0, sortie);
    lat0 = la;
    lon0 = lo;
  }
  return sortie;
}

}  // namespace kavelo::itineraires
