#include "pourcent.hpp"

namespace kavelo {

namespace {

int valeur_hexa(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

constexpr std::string_view kRemplacement = "\xEF\xBF\xBD";

// Length of the valid sequence at `i`, or 0; `prefixe` receives the length
// of the longest valid start, which one replacement character stands for.
std::size_t sequence_valide(std::string_view t, std::size_t i, std::size_t& prefixe) {
  const auto o = static_cast<unsigned char>(t[i]);
  prefixe = 1;
  if (o < 0x80) return 1;
  std::size_t n;
  unsigned char bas = 0x80, haut = 0xBF;  // range of the second byte
  if (o >= 0xC2 && o <= 0xDF) {
    n = 2;
  } else if (o >= 0xE0 && o <= 0xEF) {
    n = 3;
    if (o == 0xE0) bas = 0xA0;
    if (o == 0xED) haut = 0x9F;
  } else if (o >= 0xF0 && o <= 0xF4) {
    n = 4;
    if (o == 0xF0) bas = 0x90;
    if (o == 0xF4) haut = 0x8F;
  } else {
    return 0;
  }
  for (std::size_t k = 1; k < n; ++k) {
    if (i + k >= t.size()) return 0;
    const auto s = static_cast<unsigned char>(t[i + k]);
    const bool ok = k == 1 ? (s >= bas && s <= haut) : (s >= 0x80 && s <= 0xBF);
    if (!ok) return 0;
    prefixe = k + 1;
  }
  return n;
}

}  // namespace

std::string utf8_avec_remplacement(std::string_view octets) {
  std::string texte;
  texte.reserve(octets.size());
  std::size_t i = 0;
  while (i < octets.size()) {
    std::size_t prefixe = 1;
    const std::size_t n = sequence_valide(octets, i, prefixe);
    if (n == 0) {
      texte += kRemplacement;
      i += prefixe;
    } else {
      texte.append(octets.substr(i, n));
      i += n;
    }
  }
  return texte;
}

std::string decoder_pourcent(std::string_view piece) {
  std::string octets;
  octets.reserve(piece.size());
  for (std::size_t i = 0; i < piece.size(); ++i) {
    if (piece[i] == '%' && i + 2 < piece.size()) {
      const int h = valeur_hexa(piece[i + 1]);
      const int l = valeur_hexa(piece[i + 2]);
      if (h >= 0 && l >= 0) {
        octets += static_cast<char>(h * 16 + l);
        i += 2;
        continue;
      }
    }
    octets += piece[i];
  }
  return utf8_avec_remplacement(octets);
}

}  // namespace kavelo
