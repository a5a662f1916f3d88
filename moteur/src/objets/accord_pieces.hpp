#pragma once
// Keeping the objects of a place in line with its plan when the place is
// saved: one object group per room and equipment, at its spot and count;
// what left the plan is withdrawn, never deleted; boilers take the place's
// fuel. Runs inside the caller's transaction.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "lieux/habitation.hpp"

namespace kavelo::moteur {

// An object in service standing in a room of its place (not inside a live
// container), whose genre a room or the roof can ask for.
struct ObjetPose {
  std::optional<double> x;
  std::optional<double> y;
  std::string piece_uid;
  std::string genre;
  std::int64_t id = 0;
  double quantite = 1;
};

// In id order.
Resultat<std::vector<ObjetPose>> objets_poses_du_lieu(Base& base, std::int64_t habitation_id);

// Shares a room's count over its objects in id order: each keeps at most
// its own count, the last takes what remains. Changes below 1e-9 are not
// written.
Resultat<void> repartir_quantite(Base& base, const std::vector<ObjetPose>& groupe, double cible);

// `toit` is empty for a flat.
Resultat<void> accorder_objets_aux_pieces(Base& base, std::int64_t habitation_id,
                                          const std::vector<Piece>& pieces,
                                          const std::vector<PositionEquipement>& toit);

// Boilers in a room whose fuel is unset or still the previous one take the
// new one ("" reads as "electrique"); one set by hand keeps it.
Resultat<void> accorder_format_chaudieres(Base& base, std::int64_t habitation_id,
                                          const std::optional<std::string>& avant,
                                          std::string_view apres);

}  // namespace kavelo::moteur
