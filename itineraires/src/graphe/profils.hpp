#pragma once
// Costings: which segments a travel mode may use and in which direction,
// its speeds, and the cost a search minimises (time with the request's
// preferences, or length for the shortest route).

#include <cstdint>
#include <string_view>

#include "graphe/format_graphe.hpp"

namespace kavelo::itineraires {

enum class Mode : std::uint8_t { voiture, pied, velo };

// The preference curve of a `use_*` option u in [0, 1]: 1 at 0.5 and above,
// rising to 100 at 0 as 1 + 99 ((0.5 - u) / 0.5)^2, so that at 0 a disfavoured
// way is taken only when nothing reasonable avoids it.
double facteur_usage(double u);

struct Couts {
  Mode mode = Mode::voiture;
  bool plus_court = false;      // the cost is the length
  double use_ferry = 0.5;
  double use_highways = 0.5;    // by car: motorways and trunks
  double use_roads = 0.5;       // by bicycle: roads busy with cars
  double use_tracks = 0.5;      // on foot: tracks, preferred above 0.5
  double walkway_factor = 1.0;  // on foot: footways, paths and pedestrian streets

  // Whether the mode may run along a segment, forward (a to b) or backward.
  bool ouvert(const Troncon& t, bool inverse) const;
  // Speed in km/h along a segment.
  double vitesse_kmh(const Troncon& t) const;
  // The real time in seconds over `longueur_m` metres of a segment.
  double duree_s(const Troncon& t, double longueur_m) const;
  // The search's cost over `longueur_m` metres of a segment.
  double cout(const Troncon& t, double longueur_m) const;
  // The lowest cost per metre any segment can have: the search's heuristic
  // is the straight distance times this.
  double cout_min_par_m(std::uint32_t vitesse_max_voiture, bool ferries) const;
};

inline constexpr double kVitessePiedKmh = 4.5;
inline constexpr double kVitesseVeloKmh = 15.0;
inline constexpr double kVitesseFerryKmh = 10.0;

// The class of a `highway` value; none for a way no costing uses.
bool classe_de_highway(std::string_view valeur, Classe& classe);
// The default car speed of a class.
std::uint8_t vitesse_classe_kmh(Classe c);
bool est_chemin(Classe c);     // footways, paths, tracks, steps...
bool est_bretelle(Classe c);

}  // namespace kavelo::itineraires
