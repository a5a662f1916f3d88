#pragma once
// The upkeep gestures the household has done: recording one (which moves
// the date the plan counts from), listing them, and the picture of the
// certificate kept with a record.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "json.hpp"

namespace kavelo::moteur {

inline constexpr std::size_t kNoteEntretienMax = 2000;
inline constexpr std::size_t kAttestationMax = 1048576;

struct NouvelEntretien {
  std::int64_t habitation_id = 0;
  std::optional<std::int64_t> objet_id;  // none: a gesture of the place itself
  std::string geste;
  std::optional<std::string> le;  // none or blank: today
  std::string note;
  std::optional<std::int64_t> km;  // the odometer, for a car
};

struct EntretienFait {
  std::int64_t id = 0;
  std::int64_t habitation_id = 0;
  std::optional<std::int64_t> objet_id;
  std::string geste;
  std::string le;
  std::string note;
  bool attestation = false;
};

void from_json(const Json& json, NouvelEntretien& e);
void to_json(Json& json, const EntretienFait& e);

// Checks the gesture is planned for that place or object, records it in the
// caller's transaction and moves the date the plan counts from; its id.
Resultat<std::int64_t> noter_entretien(Base& base, const NouvelEntretien& nouvel,
                                       std::int64_t aujourdhui);

// A place's records, or those of one of its objects; latest first.
Resultat<std::vector<EntretienFait>> lister_entretiens_faits(Base& base, std::int64_t habitation_id,
                                                             std::optional<std::int64_t> objet_id);

// Keeps the bytes as received, replacing any earlier picture.
Resultat<void> joindre_attestation(Base& base, std::int64_t entretien_id,
                                   std::span<const std::uint8_t> octets);

// The stored bytes; empty without a picture or without such a record.
Resultat<Octets> lire_attestation(Base& base, std::int64_t entretien_id);

}  // namespace kavelo::moteur
