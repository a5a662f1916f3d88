#pragma once
// What falls due soonest across every place: the objects in service whose
// expiry (stored, else estimated) is within a horizon, with their place and
// room.

#include <cstdint>
#include <string>
#include <vector>

#include "base/sql.hpp"
#include "erreur.hpp"

namespace kavelo::moteur::objets {

struct PeremptionLieu {
  std::int64_t objet_id = 0;
  std::int64_t habitation_id = 0;
  std::string lieu;
  std::string piece_uid;
  std::string piece_nom;    // empty for no room, the roof, a removed room
  std::string piece_usage;  // likewise
  std::string genre;
  std::string nom;
  double quantite = 0;  // as stored, not the effective quantity
  std::string peremption;
  bool estimee = false;
  std::int64_t jours_restants = 0;
};

// Past ones included; soonest first, one day's entries in id order.
// `aujourdhui`: the caller's day, in days since 1970-01-01.
Resultat<std::vector<PeremptionLieu>> lister_peremptions_lieux(Base& base, std::int64_t jours,
                                                               std::int64_t aujourdhui);

std::string ecrire_peremptions_lieux_json(const std::vector<PeremptionLieu>& liste);

}  // namespace kavelo::moteur::objets
