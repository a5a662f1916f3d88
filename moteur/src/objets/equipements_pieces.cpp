#include "objets/equipements_pieces.hpp"

#include <algorithm>
#include <set>

#include "objets/catalogue_objets.hpp"

namespace kavelo::moteur {

bool cle_equipement_objet(std::string_view cle) {
  if (cle == "abri") return false;
  if (rang_equipement_piece(cle)) return true;
  const auto& genres = objets::catalogue_objets().genres();
  return std::find(genres.begin(), genres.end(), cle) != genres.end();
}

std::vector<EquipementPlace> equipements_des_pieces(const std::vector<Piece>& pieces) {
  std::vector<EquipementPlace> equipements;
  for (const Piece& piece : pieces) {
    std::set<std::string_view> vues;
    for (const std::string& cle : piece.equipements) {
      if (!cle_equipement_objet(cle) || !vues.insert(cle).second) continue;
      EquipementPlace e;
      const auto position =
          std::find_if(piece.positions.begin(), piece.positions.end(),
                       [&](const PositionEquipement& p) { return p.equipement == cle; });
      if (position != piece.positions.end()) e.position = std::pair{position->x, position->y};
      if (const auto q = piece.quantites.find(cle); q != piece.quantites.end())
        e.quantite = q->second;
      e.piece = piece.uid;
      e.cle = cle;
      equipements.push_back(std::move(e));
    }
  }
  return equipements;
}

}  // namespace kavelo::moteur
