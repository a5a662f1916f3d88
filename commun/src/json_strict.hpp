#pragma once
// A stricter JSON reading for the program's own record files: a key given
// twice in one object is refused instead of silently keeping the last value.

#include <cstddef>
#include <string_view>

#include "erreur.hpp"
#include "json.hpp"

namespace kavelo {

// One JSON value, white space around it allowed, nothing else after it.
Resultat<Json> lire_json_strict(std::string_view texte);

// The same reading with the wording of the records the page sends: a key
// given twice answers "duplicate field `<key>` at line <l>, column <c>", the
// position just after the repeated key, as the JSON library places its own
// syntax errors. With `profondeur_max`, a value nested deeper is refused too.
Resultat<Json> lire_json_record_texte(std::string_view texte, std::size_t profondeur_max = 0);

// " at line <l>, column <c>" for the end of the value in `texte` (its last
// byte that is not white space): where the reading of a record's fields
// finds a missing field or a value of the wrong kind.
std::string position_fin_json(std::string_view texte);

}  // namespace kavelo
