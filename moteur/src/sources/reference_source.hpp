#pragma once
// Cited sources: every piece of advice the program shows names the document
// it comes from, with a page or an article. Shared by every domain that
// cites (the family plan, crisis plans, places, calculators, first aid).

#include <cstdint>
#include <optional>
#include <string>

#include "ecrivain_json.hpp"
#include "json.hpp"

namespace kavelo::moteur {

struct ReferenceSource {
  std::string document;  // the document's key, e.g. "kavelo-preparation"
  std::string libelle;   // its display label
  std::optional<std::int64_t> page;
  std::optional<std::string> article;

  bool operator==(const ReferenceSource&) const = default;
};

// {"document", "libelle", "page", "article"}: all four keys always there,
// an absent page or article written null.
void to_json(Json& json, const ReferenceSource& source);

// The value of a `source` field: the citation, or null when there is none.
Json json_source(const std::optional<ReferenceSource>& source);

// The same two forms for answers written with the compact writer: the
// citation object, and the member "source" of the object being written.
void ecrire_json_reference_source(EcrivainJson& json, const ReferenceSource& source);
void ecrire_champ_json_source(EcrivainJson& json, const std::optional<ReferenceSource>& source);

// A position: longitude then latitude, in degrees, as in GeoJSON.
struct Position {
  double longitude = 0;
  double latitude = 0;

  bool operator==(const Position&) const = default;
};

// [longitude, latitude], a value that is not finite written null inside the
// array; null when there is no position.
Json json_position(const std::optional<Position>& position);

}  // namespace kavelo::moteur
