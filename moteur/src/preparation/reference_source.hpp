#pragma once
// The citation shown with a piece of advice: the document it comes from,
// with a page or an article, and the JSON writers every cited answer shares.

#include <cstdint>
#include <optional>
#include <string>

#include "ecrivain_json.hpp"

namespace kavelo::moteur {

struct ReferenceSource {
  std::string document;  // key of the document, such as "kavelo-preparation"
  std::string libelle;   // its display label
  std::optional<std::int64_t> page;
  std::optional<std::string> article;

  bool operator==(const ReferenceSource&) const = default;
};

// {"document":…,"libelle":…,"page":…,"article":…}: all four keys always,
// an absent page or article written null.
void ecrire_json_reference_source(EcrivainJson& json, const ReferenceSource& source);

// The member "source" of the object being written: the citation, or null.
void ecrire_champ_json_source(EcrivainJson& json, const std::optional<ReferenceSource>& source);

}  // namespace kavelo::moteur
