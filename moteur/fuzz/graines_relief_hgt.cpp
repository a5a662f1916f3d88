// Writes the starting corpus of the elevation tile fuzzing, a first byte
// picking whether the rest is the file as it is (even) or cut to a square
// (odd): tiles of 2 × 2, 3 × 3 and 16 × 16 samples, big-endian, with void
// samples (-32768), the extremes, and slopes and pits for contour lines.

#include <cstdint>

#include "graines_commun.hpp"

namespace {

std::string tuile(std::size_t n, std::int16_t (*altitude)(std::size_t, std::size_t)) {
  std::string octets;
  for (std::size_t r = 0; r < n; ++r) {
    for (std::size_t c = 0; c < n; ++c) {
      const auto v = static_cast<std::uint16_t>(altitude(r, c));
      octets += static_cast<char>(v >> 8);
      octets += static_cast<char>(v & 0xFF);
    }
  }
  return octets;
}

}  // namespace

int main(int argc, char** argv) {
  const auto dossier = kavelo::graines::dossier_corpus(argc, argv);
  if (dossier.empty()) return 2;
  const std::string brut(1, '\0');
  const std::string carre(1, '\1');
  kavelo::graines::ecrire_cas(
      dossier,
      {
          brut + tuile(2, [](std::size_t r, std::size_t c) { return static_cast<std::int16_t>(100 * (r + c)); }),
          // Found by this target: samples spanning the format's whole range
          // made the contour lines scan the grid once per 10 m of it.
          brut + tuile(3, [](std::size_t r, std::size_t c) {
            return static_cast<std::int16_t>(r == 1 && c == 1 ? -32768 : 32767);
          }),
          brut + tuile(16, [](std::size_t r, std::size_t c) {
            const long d = static_cast<long>(r) * static_cast<long>(r) + static_cast<long>(c) * static_cast<long>(c);
            return static_cast<std::int16_t>(2000 - 7 * d);
          }),
          carre + tuile(16, [](std::size_t r, std::size_t c) {
            return static_cast<std::int16_t>((r + c) % 3 == 0 ? -32768 : static_cast<long>(r * 37 % 11) * 120 - 400);
          }),
          brut + std::string(7, '\x7F'),
      });
  return 0;
}
