#include "pourcent.hpp"

#include "texte_unicode.hpp"

namespace kavelo {

namespace {

int valeur_hexa(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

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
