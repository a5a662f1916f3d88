#pragma once
// Rooms named the way the people living there would: "Chambre 2 (1er étage)",
// "Atelier (« Garage »)", "Salon (« Maison », 1st floor)". Pure: the place
// is already loaded.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendrier/territoire.hpp"
#include "lieux/habitation.hpp"

namespace kavelo::moteur {

struct PieceNommee {
  std::string uid;
  std::string libelle;
};

// One per room, in the place's room order. `territoire` picks the label
// dictionaries (room uses, building natures); `anglais` the fixed words.
std::vector<PieceNommee> nommer_pieces(const Habitation& lieu, Territoire territoire, bool anglais);

// A floor level: "combles", "cave" below ground in a flat, "sous-sol",
// "rez-de-chaussée", "1er étage", "3e étage" / "3rd floor"… When `decale`,
// the flat's floor `etage` is added to `niveau` first.
std::string libelle_niveau(bool anglais, std::int64_t niveau, bool decale, std::int64_t etage,
                           bool combles, bool demi);

// The building's own name, else the label of its nature.
std::string libelle_structure(Territoire territoire, const Structure& structure);

// Where an object is kept: on the roof, a named room, or no specific room.
std::string libelle_emplacement(bool anglais, const std::vector<PieceNommee>& pieces,
                                std::string_view uid);

const PieceNommee* trouver_piece_nommee(const std::vector<PieceNommee>& pieces,
                                        std::string_view uid);

}  // namespace kavelo::moteur
