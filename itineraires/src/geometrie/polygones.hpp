#pragma once
// Polygons through GEOS: the areas a request avoids (prepared geometries
// behind an STRtree), and the outline of the points a reachable-zone search
// reached (a concave hull, simplified, its small parts dropped).

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "erreur.hpp"
#include "recherche/recherche.hpp"

namespace kavelo::itineraires {

// A ring of [longitude, latitude] points.
using Anneau = std::vector<std::pair<double, double>>;

class ZonesEvitees {
 public:
  // Rings of fewer than three points are left out; open rings are closed.
  static Resultat<ZonesEvitees> creer(const std::vector<Anneau>& anneaux);
  ZonesEvitees(ZonesEvitees&&) noexcept;
  ZonesEvitees& operator=(ZonesEvitees&&) noexcept;
  ~ZonesEvitees();

  bool vide() const;
  // Whether a point lies inside (or on the edge of) an avoided area.
  bool contient(double lat, double lon) const;
  // The segments whose shape meets an avoided area.
  Exclusions troncons_exclus(const Graphe& g) const;

  struct Etat;

 private:
  explicit ZonesEvitees(std::unique_ptr<Etat> e);
  std::unique_ptr<Etat> etat_;
};

// The outline of the points reached as a GeoJSON geometry (Polygon or
// MultiPolygon); none when fewer than three distinct points. The points on
// the edge are thinned to a grid finer than the simplification tolerance
// `generalise_m`, those inside to a coarse one (they only hold the hull
// open); parts smaller than `debruitage` times the largest are dropped.
Resultat<std::optional<nlohmann::json>> contour_atteint(const PointsAtteints& points, double generalise_m,
                                                       double debruitage);

}  // namespace kavelo::itineraires
