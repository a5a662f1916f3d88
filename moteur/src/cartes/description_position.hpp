#pragma once
// A point described from the map databases alone: the nearest address and
// inhabited place, and in the United Kingdom the nearest postcode and the
// council. Each part is null when its data is missing or fails.

#include <filesystem>

#include "calendrier/territoire.hpp"
#include "json.hpp"

namespace kavelo::moteur {

// {"adresse","lieu","code_postal_uk","conseil_uk"}. Never fails.
Json decrire_position(const std::filesystem::path& donnees, Territoire territoire, double lat,
                      double lon);

}  // namespace kavelo::moteur
