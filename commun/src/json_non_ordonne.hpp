#pragma once
// The unordered tree (members sorted by name) read without an exception.
// Apart from json.hpp: only a few units need it.

#include <nlohmann/json.hpp>
#include <string_view>

namespace kavelo {

// The value of a JSON text, or a discarded value (is_discarded()) when it is
// not one. Compiled once here, as lire_json_ou_rejet.
nlohmann::json lire_json_non_ordonne_ou_rejet(std::string_view texte);

}  // namespace kavelo
