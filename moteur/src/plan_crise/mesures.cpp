#include "plan_crise/mesures.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace kavelo::moteur {

namespace {

// Rounded to `decimales` from the exact binary value, an exact tie to the
// even digit (the C library's conversion does both).
std::string fixe(double x, int decimales) {
  char tampon[400];
  std::snprintf(tampon, sizeof tampon, "%.*f", decimales, x);
  return tampon;
}

std::string virgule(std::string texte) {
  std::replace(texte.begin(), texte.end(), '.', ',');
  return texte;
}

}  // namespace

std::string nombre_lisible(double x) {
  if (!(x > 0)) return "0";
  int decimales = 0;
  if (x >= 10) {
    decimales = 0;
  } else if (x >= 1) {
    decimales = 1;
  } else {
    decimales = std::min(1 - static_cast<int>(std::floor(std::log10(x))), 4);
  }
  std::string texte = fixe(x, decimales);
  if (texte.find('.') != std::string::npos) {
    while (texte.back() == '0') texte.pop_back();
    if (texte.back() == '.') texte.pop_back();
  }
  return texte;
}

std::string nombre_lisible_virgule(double x) {
  return virgule(nombre_lisible(x));
}

std::string formater_quantite_unite(double valeur, GenreMesure genre, double facteur,
                                    bool anglais) {
  const auto n = [anglais](double x) {
    return anglais ? nombre_lisible(x) : nombre_lisible_virgule(x);
  };
  const double v = valeur * facteur;
  switch (genre) {
    case GenreMesure::Volume:
      return v < 1 ? n(v * 1000) + " mL" : n(v) + " L";
    case GenreMesure::Longueur:
      if (v < 0.01) return n(v * 1000) + " mm";
      if (v < 1) return n(v * 100) + " cm";
      if (v >= 1000) return n(v / 1000) + " km";
      return n(v) + " m";
    case GenreMesure::Masse:
      return v < 1 ? n(v * 1000) + " g" : n(v) + " kg";
    case GenreMesure::Once:
      return n(v * 1000) + " g, " + (anglais ? "or " : "ou ") + n(valeur * 29.5735) + " mL " +
             (anglais ? "for a liquid" : "pour un liquide");
    case GenreMesure::Fahrenheit: {
      const double c = std::round((valeur - 32) * 5 / 9);
      std::int64_t entier = 0;
      if (std::isnan(c)) {
        entier = 0;
      } else if (c >= 9.2233720368547758e18) {
        entier = std::numeric_limits<std::int64_t>::max();
      } else if (c <= -9.2233720368547758e18) {
        entier = std::numeric_limits<std::int64_t>::min();
      } else {
        entier = static_cast<std::int64_t>(c);
      }
      return std::to_string(entier) + " °C";
    }
  }
  return {};
}

std::string distance_km_texte(double km) {
  return km < 10 ? virgule(fixe(km, 1)) : fixe(km, 0);
}

std::string mesure_usuelle_us(double x, GenreMesure genre) {
  std::string unite;
  double c = x;
  switch (genre) {
    case GenreMesure::Masse:
      if (x >= 0.45359237) {
        unite = "lb";
        c = x / 0.45359237;
      } else {
        unite = "oz";
        c = x / 0.45359237 * 16;
      }
      break;
    case GenreMesure::Volume:
      if (x < 0.946352946) {
        unite = "fl oz";
        c = x / 0.0295735296;
      } else {
        unite = "gal";
        c = x / 3.785411784;
      }
      break;
    default:
      if (x >= 160.9344) {
        unite = "mi";
        c = x / 1609.344;
      } else if (x >= 0.3048) {
        unite = "ft";
        c = x / 0.3048;
      } else {
        unite = "in";
        c = x / 0.0254;
      }
      break;
  }
  return nombre_lisible(c) + " " + unite + " (" + formater_quantite_unite(x, genre, 1, true) + ")";
}

}  // namespace kavelo::moteur
