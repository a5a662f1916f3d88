#pragma once
// Costings: which segments a travel mode may use and in which direction,
// its speeds, and the cost a search minimises (time with the request's
// preferences, or length for the shortest route).

#include <cstdint>
#include <algorithm>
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

// Called for every arc a search relaxes: defined here to be inlined.
inline double facteur_usage_rapide(double u) {
  if (!(u < 0.5)) return 1.0;
  const double x = (0.5 - (u > 0 ? u : 0.0)) / 0.5;
  return 1.0 + 99.0 * x * x;
}
inline bool grand_axe(Classe c) {
  return c == Classe::autoroute || c == Classe::bretelle_autoroute || c == Classe::voie_rapide ||
         c == Classe::bretelle_voie_rapide;
}

inline bool route_chargee(Classe c) {
  return grand_axe(c) || c == Classe::principale || c == Classe::bretelle_principale ||
         c == Classe::secondaire || c == Classe::bretelle_secondaire || c == Classe::tertiaire ||
         c == Classe::bretelle_tertiaire;
}

inline bool voie_pietonne(Classe c) {
  return c == Classe::trottoir || c == Classe::sentier || c == Classe::pietonne || c == Classe::escalier;
}


inline bool Couts::ouvert(const Troncon& t, bool inverse) const {
  switch (mode) {
    case Mode::voiture: return (t.drapeaux & (inverse ? kVoitureArriere : kVoitureAvant)) != 0;
    case Mode::pied: return (t.drapeaux & kPied) != 0;
    case Mode::velo: return (t.drapeaux & (inverse ? kVeloArriere : kVeloAvant)) != 0;
  }
  return false;
}

inline double Couts::vitesse_kmh(const Troncon& t) const {
  if ((t.drapeaux & kFerry) != 0) return kVitesseFerryKmh;
  switch (mode) {
    case Mode::voiture: return std::max<double>(1, t.vitesse_kmh);
    case Mode::pied: return kVitessePiedKmh;
    case Mode::velo: return kVitesseVeloKmh;
  }
  return kVitessePiedKmh;
}

inline double Couts::duree_s(const Troncon& t, double longueur_m) const {
  return longueur_m / (vitesse_kmh(t) / 3.6);
}

inline double Couts::cout(const Troncon& t, double longueur_m) const {
  const auto c = static_cast<Classe>(t.classe);
  double facteur = 1.0;
  if ((t.drapeaux & kFerry) != 0) facteur *= facteur_usage_rapide(use_ferry);
  switch (mode) {
    case Mode::voiture:
      if (grand_axe(c)) facteur *= facteur_usage_rapide(use_highways);
      break;
    case Mode::velo:
      if (route_chargee(c)) facteur *= facteur_usage_rapide(use_roads);
      break;
    case Mode::pied:
      if (c == Classe::piste && use_tracks > 0.5) facteur *= 1.0 - 0.3 * (std::min(1.0, use_tracks) - 0.5) / 0.5;
      if (voie_pietonne(c)) facteur *= std::clamp(walkway_factor, 0.5, 10.0);
      break;
  }
  if (plus_court) return longueur_m * facteur;
  return duree_s(t, longueur_m) * facteur;
}


}  // namespace kavelo::itineraires
