#pragma once
// When the chimney of a place is next to be swept: the one date the upkeep
// plan, the dwelling review and the household sheet all count from.

#include <cstdint>
#include <optional>
#include <string>

#include "lieux/habitation.hpp"

namespace kavelo::moteur {

// A gesture falling due: its date (YYYY-MM-DD) and that date's day number
// minus today's (negative when overdue).
struct Echeance {
  std::string prochain;
  std::int64_t jours_restants = 0;

  bool operator==(const Echeance&) const = default;
};

// One year after the last sweep, for a place that burns a fuel in a closed
// or open hearth and has a sweep date; none otherwise, or when that date
// does not read.
std::optional<Echeance> prochain_ramonage(const Habitation& habitation, std::int64_t aujourdhui);

}  // namespace kavelo::moteur
