#include "nombres.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace kavelo {

std::string texte_reel(double valeur) {
  // Fixed notation: 1e16 reads "10000000000000000", never "1e+16".
  char tampon[400];
  const auto fin = std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::fixed);
  return std::string(tampon, fin.ptr);
}

std::string formater_decimales(double valeur, int decimales) {
  if (!std::isfinite(valeur)) return texte_reel(valeur);
  char tampon[400];
  const auto fin = std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::fixed,
                                 decimales < 0 ? 0 : decimales);
  std::string texte(tampon, fin.ptr);
  if (texte.find('.') != std::string::npos) {
    while (texte.back() == '0') texte.pop_back();
    if (texte.back() == '.') texte.pop_back();
  }
  if (texte == "-0") texte = "0";
  return texte;
}

}  // namespace kavelo
