#pragma once
// Names typed by the user are compared, where a rule says so, in lower case
// by Unicode's own case mappings, and cut into words at what is neither a
// letter nor a digit.

#include <string>
#include <string_view>

namespace kavelo {

// The text in lower case by Unicode's case mappings (U+0130 becomes "i"
// followed by U+0307, as the full mapping says). Bytes that are not UTF-8
// are kept as they are.
std::string minuscules_unicode(std::string_view texte);

// The text with its first character replaced by its Unicode upper-case
// (respectively lower-case) mapping, which may be several characters (ß gives
// "SS"); the rest copied as it is. An empty text stays empty.
std::string majuscule_initiale(std::string_view texte);
std::string minuscule_initiale(std::string_view texte);

// True for a character that Unicode counts as alphabetic or numeric (any
// script's letters and digits, Roman numerals, fractions, superscripts).
bool est_lettre_ou_chiffre(char32_t c);

}  // namespace kavelo
