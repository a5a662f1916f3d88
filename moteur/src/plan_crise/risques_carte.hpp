#pragma once
// Distances between positions and the wording of flood kinds, shared by the
// dwelling review and the crisis-plan checks.

#include <string>
#include <string_view>

#include "calendrier/territoire.hpp"

namespace kavelo::moteur {

// Great-circle distance in kilometres (haversine, sphere of diameter 12742
// km) between two positions given as longitude then latitude, in degrees.
double distance_entre_km(double lon_a, double lat_a, double lon_b, double lat_b);

// A flood kind of the zone databases ("debordement", a FEMA zone code…)
// worded for the territory.
std::string libelle_genre_inondation(Territoire territoire, std::string_view genre);

}  // namespace kavelo::moteur
