#pragma once
// The sentences of a GPS receiver (NMEA 0183): GGA and RMC of any talker,
// checked by their checksum; every other sentence carries nothing.

#include <cstdint>
#include <optional>
#include <string_view>

namespace kavelo::moteur::localisation {

struct FixNmea {
  double latitude = 0;
  double longitude = 0;
  std::optional<double> altitude_m;
  std::optional<std::uint8_t> satellites;
  std::optional<double> vitesse_ms;
  std::optional<double> cap_deg;
};

struct PhraseNmea {
  std::optional<FixNmea> fix;  // none for a valid sentence without a fix
};

// One line as received (its line feed included or not). None for a line
// that is not a valid sentence (no "$", no "*", a wrong checksum, a fix
// claimed with an unreadable position, a coordinate out of range).
std::optional<PhraseNmea> decoder_ligne_nmea(std::string_view ligne);

}  // namespace kavelo::moteur::localisation
