#pragma once
// Whether a text typed by the household (a stock line's name, a note)
// mentions one of a few keywords, as a word, its plural, or a phrase.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kavelo::moteur {

// The words of a text: runs of Unicode letters, digits and "-".
std::vector<std::string_view> mots_du_texte(std::string_view texte);

// The text lowered by Unicode's full mapping mentions a keyword: a keyword
// with a space anywhere as a substring, any other as a whole word or that
// word followed by one final "s" or "x". Keywords are compared as given.
bool mentionne_un_des_mots(std::string_view texte, std::span<const std::string_view> mots);
inline bool mentionne_un_des_mots(std::string_view texte,
                                  std::initializer_list<std::string_view> mots) {
  return mentionne_un_des_mots(texte, std::span<const std::string_view>(mots.begin(), mots.size()));
}

}  // namespace kavelo::moteur
