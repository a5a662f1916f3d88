#include "lieux/habitation.hpp"

#include <algorithm>

#include "objets/genres_objets.hpp"

namespace kavelo::moteur {

std::optional<std::size_t> rang_equipement_piece(std::string_view cle) {
  const auto it = std::find(EQUIPEMENTS_PIECE.begin(), EQUIPEMENTS_PIECE.end(), cle);
  if (it == EQUIPEMENTS_PIECE.end()) return std::nullopt;
  return static_cast<std::size_t>(it - EQUIPEMENTS_PIECE.begin());
}

bool equipement_de_piece_connu(std::string_view cle) {
  return rang_equipement_piece(cle).has_value() || genre_du_catalogue(cle);
}

bool equipement_de_toit(std::string_view cle) {
  return std::find(std::begin(kEquipementsToit), std::end(kEquipementsToit), cle) !=
         std::end(kEquipementsToit);
}

}  // namespace kavelo::moteur
