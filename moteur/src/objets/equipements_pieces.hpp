#pragma once
// The objects that the rooms of a place ask for: each equipment a room lists
// is also an object of the place, at its spot on the room's plan.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "lieux/habitation.hpp"

namespace kavelo::moteur {

struct EquipementPlace {
  std::optional<std::pair<double, double>> position;  // (x, y) on the room's plan
  std::optional<double> quantite;                     // as the room states it
  std::string piece;                                  // the room's uid, or "toit"
  std::string cle;                                    // the equipment or genre key
};

// A key that can stand for an object: a room-equipment key or a genre of the
// object catalogue, never "abri" (the mark of the shelter room).
bool cle_equipement_objet(std::string_view cle);

// Rooms in order and, in each, its equipment keys in order: one record per
// distinct known key of the room, at the first position given for it.
std::vector<EquipementPlace> equipements_des_pieces(const std::vector<Piece>& pieces);

}  // namespace kavelo::moteur
