#pragma once
// The routing commands: a route through waypoints, one travel profile per
// stretch (off-trail stretches in a straight line), and the zone reachable
// from a point within a time. Both run on the blocking pool.

#include <filesystem>

#include "commandes/requete.hpp"

namespace kavelo::app {

void lancer_calculer_itineraire(RequetePage requete);
void lancer_zone_atteignable(RequetePage requete);

// Whether routes can be computed: the road graph and the routing program both found.
bool itineraires_disponibles(const std::filesystem::path& racine, const std::filesystem::path& donnees);

}  // namespace kavelo::app
