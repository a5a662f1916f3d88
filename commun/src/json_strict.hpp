#pragma once
// A stricter JSON reading for the program's own record files: a key given
// twice in one object is refused instead of silently keeping the last value.

#include <string_view>

#include "erreur.hpp"
#include "json.hpp"

namespace kavelo {

// One JSON value, white space around it allowed, nothing else after it.
Resultat<Json> lire_json_strict(std::string_view texte);

}  // namespace kavelo
