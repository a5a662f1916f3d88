#pragma once
// Zone databases installed by map packs (flood zones, other hazard zones):
// each zone has a bounding box in `zones_emprises` and its outline, as
// encoded polylines, in `zones`. Which zones contain a point.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/base_lecture.hpp"
#include "erreur.hpp"

namespace kavelo::moteur {

// A point of an outline, in degrees.
struct PointAnneau {
  double lon = 0;
  double lat = 0;
  bool operator==(const PointAnneau&) const = default;
};
using Anneau = std::vector<PointAnneau>;

// One ring written as an encoded polyline with six decimals, latitude first.
// Any text decodes: an incomplete last point is dropped, overlong values
// keep their first 64 bits and the running sums wrap.
Anneau decoder_anneau(std::string_view texte);
// The rings of an outline, separated by spaces (empty pieces skipped).
std::vector<Anneau> decoder_anneaux(std::string_view texte);

// Even-odd test over every ring of a zone together (a further ring is a
// hole); rings of fewer than three points are ignored.
bool point_dans_anneaux(const std::vector<Anneau>& anneaux, double lon, double lat);

// The display label taken from a `tri` code: the words after "_TRI_",
// each with an upper-case first letter, joined by single spaces; empty
// when the marker is missing.
std::string libelle_tri(std::string_view tri);

struct ZoneAuPoint {
  std::string genre;
  std::string nom;
  std::string tri;
  std::string libelle_tri;
  bool operator==(const ZoneAuPoint&) const = default;
};

// Opens a zone database read-only and checks that `zones_emprises` answers.
Resultat<BaseLecture> compter_zones(const std::filesystem::path& chemin);

// The zones of the given databases that contain the point, databases in
// order and zones by id within each, each zone once. The first failing
// database fails the whole call.
Resultat<std::vector<ZoneAuPoint>> zones_au_point(std::span<BaseLecture> bases, double lon,
                                                  double lat);

}  // namespace kavelo::moteur
