/*
 * Words a date, a free text and a quantity in French or English for the household sheet. The three
 * public functions share no state and do not call one another. A date that cannot be read gives an
 * empty string rather than an error.
 */
#include "fiche_foyer/formulation_fiche.hpp"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "calendrier/dates.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur::fiche_foyer {

namespace {

// The digits from `debut` to `fin` as a number; -1 when empty or not all digits.
int nombre_a(std::string_view t, std::size_t debut, std::size_t fin) {
  if (debut >= fin) return -1;
  int n = 0;
  for (std::size_t i = debut; i < fin; ++i) {
    // isdigit is defined only for unsigned char values and EOF, so a byte of an accented letter
    // must be cast first.
    if (!std::isdigit(static_cast<unsigned char>(t[i]))) return -1;
    n = n * 10 + (t[i] - '0');
  }
  return n;
}

}  // namespace

std::string echeance_relative(std::int64_t aujourdhui, bool anglais, std::string_view date) {
  // Only the first 10 bytes are read: a time after the date is ignored.
  if (date.size() < 10) return {};
  const std::string_view dix = date.substr(0, 10);
  const std::size_t t1 = dix.find('-');
  const std::size_t t2 = t1 == std::string_view::npos ? t1 : dix.find('-', t1 + 1);
  if (t2 == std::string_view::npos) return {};
  const int annee = nombre_a(dix, 0, t1), mois = nombre_a(dix, t1 + 1, t2),
            jour = nombre_a(dix, t2 + 1, dix.size());
  if (annee < 0 || mois < 1 || mois > 12 || jour < 1 || jour > 31) return {};
  const auto jours = jours_depuis_date(dix);
  if (!jours) return {};
  const std::int64_t d = *jours - aujourdhui;
  if (d == 0) return anglais ? "today" : "aujourd'hui";
  if (d == 1) return anglais ? "tomorrow" : "demain";
  if (d > 1)
    return (anglais ? "in " : "dans ") + std::to_string(d) + (anglais ? " days" : " jours");
  const std::int64_t n = -d;
  const std::string s = n == 1 ? "" : "s";
  return anglais ? std::to_string(n) + " day" + s + " ago"
                 : "dépassé de " + std::to_string(n) + " jour" + s;
}

std::string texte_resserre(std::string_view texte) {
  std::string r;
  for (const std::string_view mot : couper_blancs(texte)) {
    if (!r.empty()) r += ' ';
    r += mot;
  }
  if (nombre_caracteres(r) <= 240) return r;
  std::size_t octets = 0;
  for (std::size_t n = 0; n < 240; ++n) {
    // The cut advances by whole characters, so a multi-byte letter is not split; the ellipsis
    // comes on top of the 240.
    const auto c = caractere_a(r, octets);
    if (!c) break;
    octets += c->longueur;
  }
  r.resize(octets);
  return r + "…";
}

std::string nombre_lisible(bool anglais, double nombre) {
  // Rounding comes before formatting because printf alone may turn the exact tie 2.25 into "2.2";
  // here 22.5 rounds to 23, which gives 2.3.
  const double arrondi = std::round(nombre * 10) / 10;  // halves away from zero
  char tampon[64];
  if (arrondi == std::trunc(arrondi)) {
    std::snprintf(tampon, sizeof tampon, "%.0f", arrondi);
  } else {
    std::snprintf(tampon, sizeof tampon, "%.1f", arrondi);
  }
  std::string texte = tampon;
  if (!anglais) {
    for (char& c : texte) {
      if (c == '.') c = ',';
    }
  }
  return texte;
}

}  // namespace kavelo::moteur::fiche_foyer
