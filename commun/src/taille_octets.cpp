#include "taille_octets.hpp"

#include <cmath>

#include "nombres.hpp"

namespace kavelo {

std::string texte_taille_octets(std::uint64_t octets, bool anglais) {
  const double n = static_cast<double>(octets);
  std::string chiffre;
  std::string unite;
  if (n >= 1e9) {
    chiffre = formater_decimales(n / 1e9, 1);
    unite = anglais ? "GB" : "Go";
  } else if (n >= 1e6) {
    chiffre = formater_decimales(std::round(n / 1e6), 0);
    unite = anglais ? "MB" : "Mo";
  } else {
    chiffre = formater_decimales(std::round(n / 1e3), 0);
    unite = anglais ? "kB" : "ko";
  }
  if (!anglais) {
    for (char& c : chiffre) {
      if (c == '.') c = ',';
    }
  }
  return chiffre + " " + unite;
}

}  // namespace kavelo
