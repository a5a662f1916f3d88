#pragma once
// What a place's buildings, rooms and roof must satisfy before it is saved,
// and what the rooms become before they are stored: positions and counts
// kept only for the listed equipment, labels trimmed, attics above the top
// floor, and a stable identifier for every room, reused from the stored
// rooms so that the objects placed in a room stay attached to it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "lieux/habitation.hpp"

namespace kavelo::moteur {

inline constexpr std::size_t kStructuresMax = 12;
inline constexpr std::size_t kGreniersMax = 3;

// The buildings with their names trimmed, or the first refusal.
Resultat<std::vector<Structure>> valider_structures(const std::vector<Structure>& structures);

// Checks every room against the (normalised) buildings and the kind of
// dwelling, then the number of attics.
Resultat<void> valider_pieces(const std::vector<Piece>& pieces,
                              const std::vector<Structure>& structures, std::string_view logement);

// The first roof item that may not stand there (an unknown key, or a
// position outside the roof), or none.
std::optional<PositionEquipement> objet_de_toit_refuse(const std::vector<PositionEquipement>& toit);

// The highest level among the rooms that are neither outbuildings nor attics.
std::optional<std::int64_t> niveau_principal_le_plus_haut(const std::vector<Piece>& pieces);

// The rooms as they are stored; `niveau_haut` is the highest main level,
// 0 when there is none or when it is below 0.
std::vector<Piece> normaliser_pieces(const std::vector<Piece>& pieces, std::int64_t niveau_haut);

// Gives every room an identifier: its own when it is usable, else that of
// the first stored room alike in use, level, outbuilding, half level and
// building whose identifier is free, else a new one.
Resultat<void> attribuer_uid_pieces(Base& base, std::vector<Piece>& pieces,
                                    const std::vector<Piece>& stockees);

// True when some room's identifier is not usable as it is (empty, the roof's,
// too long, or another room's), so that attribuer_uid_pieces looks at the
// stored rooms.
bool uids_a_attribuer(const std::vector<Piece>& pieces);

// A width as the refusals write it: "4.01", "5", "NaN".
std::string texte_nombre(double valeur);

}  // namespace kavelo::moteur
