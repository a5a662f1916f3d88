#pragma once
// The medicines a text names by a French or American name, with the name
// used in the United Kingdom.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json.hpp"

namespace kavelo::moteur {

struct EquivalentRoyaumeUni {
  std::string cite;  // the table's word or phrase found, normalised
  std::string nom_royaume_uni;
  std::optional<std::string> remarque;
};

// `remarque` is written only when the medicine has one.
Json equivalent_royaume_uni_json(const EquivalentRoyaumeUni& e);

// In the order of first mention, each medicine once.
std::vector<EquivalentRoyaumeUni> trouver_equivalents_royaume_uni(std::string_view texte);

}  // namespace kavelo::moteur
