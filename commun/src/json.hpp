#pragma once
// JSON conventions: fields in the order the record lists them, files
// pretty-printed with two spaces, answers compact.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "erreur.hpp"

namespace kavelo {

using Json = nlohmann::ordered_json;

// Never throws: text that is not UTF-8 is replaced rather than refused.
inline std::string json_compact(const Json& valeur) {
  return valeur.dump(-1, ' ', false, Json::error_handler_t::replace);
}
inline std::string json_joli(const Json& valeur) {
  return valeur.dump(2, ' ', false, Json::error_handler_t::replace);
}

// Parses a JSON text; the parser's own message on failure.
Resultat<Json> lire_json(std::string_view texte);

}  // namespace kavelo
