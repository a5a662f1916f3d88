#pragma once
// One rule for the length of what the household types: counted in characters
// once the white space around it is gone, which is also what gets stored.

#include <cstddef>
#include <string>
#include <string_view>

#include "erreur.hpp"

namespace kavelo {

inline constexpr std::size_t kTexteLigne = 200;      // a name, a title, a label, an address, a phone number
inline constexpr std::size_t kTexteNote = 2000;      // a note or other free text attached to a record
inline constexpr std::size_t kTexteJournal = 20000;  // a logbook entry

// The trimmed text, refused in both languages when it holds more than
// `maximum` characters ("Notes : 2000 caractères au plus.").
Resultat<std::string> texte_borne(std::string_view texte, std::size_t maximum,
                                  std::string_view libelle, std::string_view label);

// The same rule applied to a field in place.
Resultat<void> borner_texte(std::string& texte, std::size_t maximum, std::string_view libelle,
                            std::string_view label);

}  // namespace kavelo
