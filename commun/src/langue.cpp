#include "langue.hpp"

#include <cstdint>

namespace kavelo {

std::atomic<bool> anglais_actif{false};

namespace {

// Characters with the Unicode White_Space property.
bool est_blanc(char32_t c) {
  switch (c) {
    case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x20:
    case 0x85: case 0xA0: case 0x1680: case 0x2028: case 0x2029:
    case 0x202F: case 0x205F: case 0x3000:
      return true;
    default:
      return c >= 0x2000 && c <= 0x200A;
  }
}

// Decodes the UTF-8 character starting at `i`; gives its length, 0 when invalid.
std::size_t decoder(std::string_view t, std::size_t i, char32_t& c) {
  const auto o = static_cast<unsigned char>(t[i]);
  std::size_t n = o < 0x80 ? 1 : (o >> 5) == 0x6 ? 2 : (o >> 4) == 0xE ? 3 : (o >> 3) == 0x1E ? 4 : 0;
  if (n == 0 || i + n > t.size()) return 0;
  c = n == 1 ? o : n == 2 ? (o & 0x1F) : n == 3 ? (o & 0x0F) : (o & 0x07);
  for (std::size_t k = 1; k < n; ++k) {
    const auto s = static_cast<unsigned char>(t[i + k]);
    if ((s & 0xC0) != 0x80) return 0;
    c = (c << 6) | (s & 0x3F);
  }
  return n;
}

// Length of the character that ends just before `fin`, 0 when invalid.
std::size_t decoder_arriere(std::string_view t, std::size_t fin, char32_t& c) {
  std::size_t debut = fin;
  while (debut > 0 && fin - debut < 4) {
    --debut;
    if ((static_cast<unsigned char>(t[debut]) & 0xC0) != 0x80) break;
  }
  const std::size_t n = decoder(t, debut, c);
  return debut + n == fin ? n : 0;
}

}  // namespace

bool langue_est_francais(std::string_view langue) {
  std::size_t debut = 0;
  std::size_t fin = langue.size();
  char32_t c = 0;
  while (debut < fin) {
    const std::size_t n = decoder(langue, debut, c);
    if (n == 0 || !est_blanc(c)) break;
    debut += n;
  }
  while (fin > debut) {
    const std::size_t n = decoder_arriere(langue, fin, c);
    if (n == 0 || !est_blanc(c)) break;
    fin -= n;
  }
  const std::string_view reste = langue.substr(debut, fin - debut);
  return reste.size() == 2 && (reste[0] == 'f' || reste[0] == 'F') &&
         (reste[1] == 'r' || reste[1] == 'R');
}

void choisir_langue(std::string_view langue) {
  anglais_actif.store(!langue_est_francais(langue), std::memory_order_relaxed);
}

}  // namespace kavelo
