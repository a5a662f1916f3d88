#pragma once
// The encoded polyline format with precision 6: integer millionths of a
// degree, latitude then longitude, each value the difference from the
// previous point, zigzag-encoded in 5-bit groups offset by 63.

#include <string>
#include <utility>
#include <vector>

namespace kavelo::itineraires {

// Points as (latitude, longitude) in degrees.
std::string encoder_polyline6(const std::vector<std::pair<double, double>>& points);

}  // namespace kavelo::itineraires
