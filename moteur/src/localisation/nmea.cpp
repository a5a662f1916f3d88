#include "localisation/nmea.hpp"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "texte_unicode.hpp"

namespace kavelo::moteur::localisation {

namespace {

// A field read whole by the decimal reader: sign, digits, point, exponent.
std::optional<double> nombre(std::string_view champ) {
  if (champ.empty()) return std::nullopt;
  std::string_view corps = champ;
  bool negatif = false;
  if (corps.front() == '+' || corps.front() == '-') {
    negatif = corps.front() == '-';
    corps.remove_prefix(1);
  }
  double v = 0;
  const auto [fin, ec] = std::from_chars(corps.data(), corps.data() + corps.size(), v);
  if (ec != std::errc() || fin != corps.data() + corps.size()) return std::nullopt;
  // Not a number or infinite reads as nothing: it is no measure.
  if (!std::isfinite(v)) return std::nullopt;
  return negatif ? -v : v;
}

std::optional<double> coordonnee(std::string_view valeur, std::string_view hemisphere, double borne) {
  const auto v = nombre(valeur);
  if (!v || hemisphere.size() != 1) return std::nullopt;
  const double d = std::trunc(*v / 100);
  double c = d + (*v - 100 * d) / 60;
  switch (hemisphere[0]) {
    case 'N':
    case 'E': break;
    case 'S':
    case 'W': c = -c; break;
    default: return std::nullopt;
  }
  if (!std::isfinite(c) || std::fabs(c) > borne) return std::nullopt;
  return c;
}

std::optional<std::uint8_t> satellites(std::string_view champ) {
  if (champ.starts_with('+')) champ.remove_prefix(1);
  if (champ.empty()) return std::nullopt;
  unsigned v = 0;
  const auto [fin, ec] = std::from_chars(champ.data(), champ.data() + champ.size(), v);
  if (ec != std::errc() || fin != champ.data() + champ.size() || v > 255) return std::nullopt;
  return static_cast<std::uint8_t>(v);
}

int hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<PhraseNmea> decoder_ligne_nmea(std::string_view octets) {
  const std::string texte = utf8_avec_remplacement(octets);
  const std::string_view ligne = rogner_blancs(texte);
  if (!ligne.starts_with('$')) return std::nullopt;
  const std::size_t etoile = ligne.find('*', 1);
  // Two hexadecimal digits after the "*"; anything after them is ignored.
  if (etoile == std::string_view::npos || etoile + 2 >= ligne.size()) return std::nullopt;
  const int h = hex(ligne[etoile + 1]), l = hex(ligne[etoile + 2]);
  if (h < 0 || l < 0) return std::nullopt;
  const std::string_view corps = ligne.substr(1, etoile - 1);
  unsigned somme = 0;
  for (char c : corps) somme ^= static_cast<unsigned char>(c);
  if (somme != static_cast<unsigned>(h * 16 + l)) return std::nullopt;

  std::vector<std::string_view> champs;
  for (std::size_t debut = 0;;) {
    const std::size_t virgule = corps.find(',', debut);
    champs.push_back(corps.substr(debut, virgule == std::string_view::npos ? std::string_view::npos
                                                                            : virgule - debut));
    if (virgule == std::string_view::npos) break;
    debut = virgule + 1;
  }
  PhraseNmea phrase;
  const std::string_view adresse = champs[0];
  if (adresse.size() != 5) return phrase;
  const std::string_view genre = adresse.substr(2);
  if (genre == "RMC" && champs.size() >= 7) {
    if (champs[2] != "A") return phrase;
    const auto lat = coordonnee(champs[3], champs[4], 90);
    const auto lon = coordonnee(champs[5], champs[6], 180);
    if (!lat || !lon) return std::nullopt;
    FixNmea fix;
    fix.latitude = *lat;
    fix.longitude = *lon;
    if (champs.size() >= 8) {
      if (const auto v = nombre(champs[7])) fix.vitesse_ms = *v * 0.514444;
    }
    if (champs.size() >= 9) fix.cap_deg = nombre(champs[8]);
    phrase.fix = fix;
  } else if (genre == "GGA" && champs.size() >= 10) {
    if (champs[6].empty() || champs[6] == "0") return phrase;
    const auto lat = coordonnee(champs[2], champs[3], 90);
    const auto lon = coordonnee(champs[4], champs[5], 180);
    if (!lat || !lon) return std::nullopt;
    FixNmea fix;
    fix.latitude = *lat;
    fix.longitude = *lon;
    fix.altitude_m = nombre(champs[9]);
    fix.satellites = satellites(champs[7]);
    phrase.fix = fix;
  }
  return phrase;
}

}  // namespace kavelo::moteur::localisation
