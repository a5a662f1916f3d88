#pragma once
// JSON conventions: fields in the order the record lists them, files
// pretty-printed with two spaces, answers compact.

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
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

// An optional value, null when absent.
template <class T>
Json json_optionnel(const std::optional<T>& valeur) {
  return valeur ? Json(*valeur) : Json(nullptr);
}
// A real, null when absent, infinite or not a number (JSON has no such values).
inline Json json_reel(double valeur) {
  return std::isfinite(valeur) ? Json(valeur) : Json(nullptr);
}
inline Json json_reel(const std::optional<double>& valeur) {
  return valeur ? json_reel(*valeur) : Json(nullptr);
}

// Parses a JSON text; the parser's own message on failure.
Resultat<Json> lire_json(std::string_view texte);

// The value of a JSON text, or a discarded value (is_discarded()) when it is
// not one, without an exception. Compiled once here: the parser's templates
// cost seconds in every unit that instantiates them.
Json lire_json_ou_rejet(std::string_view texte);

}  // namespace kavelo
