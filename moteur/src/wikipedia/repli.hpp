#pragma once
// The encyclopedia's search folding: lower case, the accented forms of a, c,
// e, i, o, u, y and n, four apostrophes, space and underscore, and the
// ligatures œ, æ and ß, each to one plain form.

#include <string>
#include <string_view>

namespace kavelo::moteur {

struct VarianteLettre {
  char32_t base;
  std::u32string_view variantes;  // the base first
};
inline constexpr VarianteLettre kVariantes[] = {
    {U'a', U"aAàÀâÂäÄáÁãÃåÅ"}, {U'c', U"cCçÇ"},       {U'e', U"eEéÉèÈêÊëË"},
    {U'i', U"iIîÎïÏíÍìÌ"},     {U'o', U"oOôÔöÖóÓòÒõÕøØ"}, {U'u', U"uUùÙûÛüÜúÚ"},
    {U'y', U"yYÿŸýÝ"},         {U'n', U"nNñÑ"},       {U'\'', U"'\u2019\u2018\u02BC"},
    {U' ', U" _"},
};
struct Ligature {
  std::u32string_view lettres;
  std::u32string_view caracteres;
};
inline constexpr Ligature kLigatures[] = {{U"oe", U"œŒ"}, {U"ae", U"æÆ"}, {U"ss", U"ß"}};

std::string replier_pour_recherche(std::string_view texte);
// Appends the folding of the character that starts at byte `i` (a byte that
// starts no valid character is kept as it is) and returns its length in bytes.
std::size_t replier_caractere_a(std::string_view texte, std::size_t i, std::string& sortie);

}  // namespace kavelo::moteur
