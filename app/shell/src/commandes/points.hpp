#pragma once
// Points of the terrain and routing commands: a JSON array of two numbers,
// longitude first, in degrees.

#include <string_view>
#include <vector>

#include "commandes/requete.hpp"
#include "erreur.hpp"
#include "relief/terrain.hpp"

namespace kavelo::app {

Resultat<moteur::PointTerrain> lire_point_argument(const RequetePage& requete, std::string_view cle);
// An empty array gives an empty list; the first bad element fails the whole argument.
Resultat<std::vector<moteur::PointTerrain>> lire_points_argument(const RequetePage& requete,
                                                                 std::string_view cle);

// Polygons as a JSON array of arrays of number pairs, longitude first.
Resultat<std::vector<std::vector<moteur::PointTerrain>>> lire_polygones_argument(const RequetePage& requete,
                                                                                 std::string_view cle);

}  // namespace kavelo::app
