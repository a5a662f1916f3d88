#pragma once
// One upkeep gesture falling due, for a place or an object, as the upkeep
// plan lists it and the car log shows its own.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ecrivain_json.hpp"

namespace kavelo::moteur {

struct EntretienPrevu {
  std::int64_t habitation_id = 0;
  std::optional<std::int64_t> objet_id;  // none for a place-level gesture
  std::string genre;                     // the gesture itself for a place
  std::string nom;
  std::string piece_uid;
  std::string geste;
  std::optional<std::int64_t> mois;
  std::optional<std::uint8_t> fiche;
  bool choisi = false;  // the object's own interval, not the catalogue's
  std::optional<std::string> dernier_le;
  std::optional<std::string> prochain_le;
  std::optional<std::int64_t> jours;  // prochain_le minus today; negative when late
  bool estimee = false;
  std::optional<std::uint8_t> priorite;  // 0 the most urgent
  std::optional<std::int64_t> km_restants;

  bool operator==(const EntretienPrevu&) const = default;
};

// The day number of `date` minus today's; none when it does not read.
std::optional<std::int64_t> jours_jusqua(const std::optional<std::string>& date,
                                         std::int64_t aujourdhui);

// The list as a JSON array of objects, every member written, absent ones as null.
void ecrire_entretien_prevu(const std::vector<EntretienPrevu>& liste, EcrivainJson& sortie);

}  // namespace kavelo::moteur
