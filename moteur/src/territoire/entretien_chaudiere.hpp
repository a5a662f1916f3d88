#pragma once
// When the boiler of a place is next to be serviced: once a year.

#include <cstdint>
#include <optional>

#include "entretien/prochain_ramonage.hpp"
#include "lieux/habitation.hpp"

namespace kavelo::moteur {

// One year after the last service (the day clamped to the month's end), for
// a place with a boiler and a service date; none otherwise, or when that date
// does not read.
std::optional<Echeance> prochain_entretien_chaudiere(const Habitation& habitation,
                                                     std::int64_t aujourdhui);

}  // namespace kavelo::moteur
