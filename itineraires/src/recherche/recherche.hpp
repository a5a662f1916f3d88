#pragma once
// Searches over the mapped graph through the Boost Graph Library: A* on the
// costing's cost between two snapped points, and Dijkstra bounded by a time
// for the reachable zone. Each search runs on a workspace of its own whose
// labels are reset in constant time (a generation stamp), so that a search
// costs what it touches, not the size of the graph.

#include <cstdint>
#include <memory>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <unordered_set>
#include <vector>

#include "graphe/graphe.hpp"
#include "graphe/profils.hpp"

namespace kavelo::itineraires {

// A point snapped onto a segment.
struct PointAccroche {
  std::uint32_t troncon = 0;
  std::uint32_t morceau = 0;   // the shape piece it lies on
  double parametre = 0;        // along that piece, 0 to 1
  double le_long_m = 0;        // from the segment's start (a)
  double lat = 0, lon = 0;     // the snapped position
  double ecart_m = 0;          // from the point asked
};

// Segments a request leaves out (those whose shape meets an avoided polygon).
using Exclusions = std::unordered_set<std::uint32_t>;

// The nearest point of a segment open to the costing within `rayon_m`.
std::optional<PointAccroche> accrocher(const Graphe& g, const Couts& couts, double lat, double lon,
                                       double rayon_m, const Exclusions& exclus);

// One piece of a path: a whole segment or the part of one between two points.
struct Passage {
  std::uint32_t troncon = 0;
  bool inverse = false;        // from b to a
  double depuis_m = 0;         // along the segment from a: where the passage starts
  double jusqua_m = 0;         // and where it ends (depuis > jusqua when inverse)
  double longueur_m = 0;
  double duree_s = 0;
};

// The label of one vertex in a search.
struct Etiquette {
  std::uint32_t generation = 0;
  std::uint32_t arc_precedent = 0;
  std::uint32_t origine_precedente = 0;
  std::uint8_t couleur = 0;
  double distance = 0;
  double cout = 0;
};

struct EspaceRecherche {
  std::vector<Etiquette> etiquettes;
  std::vector<std::uint32_t> touches;  // vertices labelled in this search
  std::uint32_t generation = 0;
  void commencer(std::size_t sommets);
};

// Workspaces lent to searches, at most `nombre` at once: a request beyond
// waits for one, which bounds the memory of concurrent searches.
class ReserveEspaces {
 public:
  explicit ReserveEspaces(unsigned nombre) : libres_max_(nombre == 0 ? 1 : nombre) {}
  class Pret {
   public:
    Pret(ReserveEspaces& r, std::unique_ptr<EspaceRecherche> e) : reserve_(&r), espace_(std::move(e)) {}
    Pret(Pret&&) = default;
    ~Pret() {
      if (espace_) reserve_->rendre(std::move(espace_));
    }
    EspaceRecherche& operator*() { return *espace_; }

   private:
    ReserveEspaces* reserve_;
    std::unique_ptr<EspaceRecherche> espace_;
  };
  Pret emprunter();

 private:
  void rendre(std::unique_ptr<EspaceRecherche> e);
  std::mutex mutex_;
  std::condition_variable_any libere_;
  std::vector<std::unique_ptr<EspaceRecherche>> libres_;
  unsigned crees_ = 0;
  unsigned libres_max_;
};

struct Chemin {
  std::vector<Passage> passages;
  double cout = 0;
};

// The least-cost path between two snapped points; none when there is none.
std::optional<Chemin> chercher_chemin(const Graphe& g, const Couts& couts, const Exclusions& exclus,
                                      const PointAccroche& depart, const PointAccroche& arrivee,
                                      EspaceRecherche& espace);

// What a search bounded by a time reaches, as lat/lon pairs: on its edge the
// points where the time runs out along a segment and the junctions from
// which some way is not run whole (dead ends included); inside, the other
// junctions reached and the shape points of the segments run along.
struct PointsAtteints {
  std::vector<std::pair<double, double>> bord;
  std::vector<std::pair<double, double>> interieur;
};

PointsAtteints points_atteints(const Graphe& g, const Couts& couts,
                                                       const Exclusions& exclus,
                                                       const PointAccroche& depart, double limite_s,
                                                       EspaceRecherche& espace);

// The position at `le_long_m` metres along a segment from a.
std::pair<double, double> position_le_long(const Graphe& g, const Troncon& t, double le_long_m);

}  // namespace kavelo::itineraires
