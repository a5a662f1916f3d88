#pragma once
// The points of a map track and the places along it where the route checks
// look: about 120 of them whatever the track's length.

#include <cstddef>
#include <string_view>
#include <vector>

#include "json.hpp"
#include "sources/reference_source.hpp"

namespace kavelo::moteur {

// Every position inside a GeoJSON `coordinates` value, in order, at any
// depth: an array whose first two elements are numbers is one position
// (longitude, latitude; an altitude after them is ignored).
std::vector<Position> collecter_coordonnees(const Json& valeur);

// The positions of a track's geometry; none for a text that is not JSON or
// an object without `coordinates`.
std::vector<Position> points_trace(std::string_view geometrie);

// A track's points and length, read once for all the scenarios of a place.
struct TraceLue {
  std::vector<Position> points;
  double longueur_km = 0;  // the sum of the distances between consecutive points
};
TraceLue lire_trace(std::string_view geometrie);

// Indices 0, s, 2s, … below n with s = ⌈n / 120⌉, then the last index again.
std::vector<std::size_t> indices_echantillons(std::size_t n);

}  // namespace kavelo::moteur
