#pragma once
// The positions of this terminal, one per source (GPS receiver, the device
// the page runs on, the mesh radio module, the settings), and which of them
// is the current one.

#include <cstdint>
#include <optional>

#include "json.hpp"
#include "localisation/nmea.hpp"
#include "poste_radio/positions.hpp"

namespace kavelo::moteur::localisation {

using poste_radio::EtatPositions;
using poste_radio::PositionConnue;
using poste_radio::SourcePosition;

// Milliseconds since 1970 by the wall clock (0 before 1970).
std::uint64_t maintenant_ms();

// The JSON object of a position, nine keys, absent values null.
Json ecrire_position_json(const PositionConnue& position);

struct PositionManuelle {
  std::optional<double> latitude;
  std::optional<double> longitude;
};

// The GPS fix under 30 s, else the device's under 2 min, else the module's
// under 30 min, else the device's under 15 min, else the manual one.
std::optional<PositionConnue> position_courante(EtatPositions& positions,
                                                const PositionManuelle& manuelle,
                                                std::uint64_t maintenant);

struct PositionAppareil {
  double latitude = 0;
  double longitude = 0;
  std::optional<double> altitude_m;
  std::optional<double> precision_m;
  std::optional<double> vitesse_ms;
  std::optional<double> cap_deg;
  std::optional<std::uint8_t> satellites;
};

// Stores the device's position unless it is out of range, or a jump too
// fast from a recent, more precise one; true when stored.
bool enregistrer_position_appareil(EtatPositions& positions, const PositionAppareil& p,
                                   std::uint64_t maintenant);

// Merges a fix into the GPS slot: the values the sentence lacks are kept
// from the stored fix.
void fusionner_fix_gps(EtatPositions& positions, const FixNmea& fix, std::uint64_t maintenant);

}  // namespace kavelo::moteur::localisation
