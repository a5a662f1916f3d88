#pragma once
// Terrain computations over the elevation store: contour lines over a box,
// and the ground seen from a point. Points are (longitude, latitude).

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "erreur.hpp"
#include "relief/relief.hpp"

namespace kavelo::moteur {

// The terrain computations' Earth.
inline constexpr double kDegresParMetre = 8.993203637245379e-6;
inline constexpr double kMetresParDegre = 111195.08023353292;
inline constexpr double kDiametreTerre = 12742017.6;

struct PointTerrain {
  double lon = 0;
  double lat = 0;
};

struct CourbeNiveau {
  double altitude_m = 0;
  bool maitresse = false;
  std::vector<PointTerrain> coordonnees;
};

struct AreteGrille {
  std::uint64_t ligne = 0;
  std::uint64_t colonne = 0;
  bool verticale = false;
  bool operator==(const AreteGrille&) const = default;
};

// The sampled elevation over a box; NaN where there is none.
struct GrilleAltitudes {
  std::uint64_t lignes = 0;
  std::uint64_t colonnes = 0;
  double ouest = 0, nord = 0, pas_lat = 0, pas_lon = 0;
  std::vector<double> valeurs;
  double valeur(std::uint64_t r, std::uint64_t c) const { return valeurs[r * colonnes + c]; }
};

// emprise = {ouest, sud, est, nord}. An interval under 5 m or an empty box answers nothing.
std::vector<CourbeNiveau> calculer_courbes_niveau(Relief& relief, const std::array<double, 4>& emprise,
                                                  double equidistance_m);

// The sampled grid of a box: about 360 steps on its longer side, never under 30 m.
GrilleAltitudes grille_courbes(Relief& relief, const std::array<double, 4>& emprise);

// A cell's crossing segments (first end, second end), cells in scan order.
using SegmentCourbe = std::pair<AreteGrille, AreteGrille>;
std::vector<SegmentCourbe> segments_niveau(const GrilleAltitudes& grille, double niveau);

// The lines of one level joined from its segments (lone segments dropped).
std::vector<std::vector<AreteGrille>> tracer_niveau(const GrilleAltitudes& grille, double niveau);
PointTerrain point_sur_arete(const GrilleAltitudes& grille, double niveau, const AreteGrille& arete);

struct VueDepuisPoint {
  PointTerrain nord_ouest;
  double pas_lon = 0;
  double pas_lat = 0;
  std::uint64_t largeur = 0;
  std::uint64_t hauteur = 0;
  std::vector<std::int8_t> vues;  // 1 seen, 0 hidden, -128 no value
  double altitude_observateur_m = 0;
  double part_vue = 0;
};

Resultat<VueDepuisPoint> calculer_vue(Relief& relief, PointTerrain point, double hauteur_m,
                                      double hauteur_cible_m, double rayon_km);

// How many worker threads share `rayons` rays.
std::size_t travailleurs_rayons(std::size_t rayons);

// Runs `travail(debut, fin)` over consecutive chunks of [0, rayons) on scoped
// threads; an error when a thread cannot start or a chunk throws.
template <class F>
Resultat<void> repartir_rayons(std::size_t rayons, F&& travail);

Refus refus_sans_relief_ici();

}  // namespace kavelo::moteur

#include "relief/terrain_rayons.hpp"
