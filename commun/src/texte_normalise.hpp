#pragma once
// The common normal form of free text for matching words and phrases: lower
// case, French accents folded, words of letters and digits joined by single
// spaces.

#include <string>
#include <string_view>

namespace kavelo {

// Lower case by Unicode's mappings; à á â ã ä → a, æ → ae, ç → c, è é ê ë →
// e, í î ï → i, ó ô ö → o, ù ú û ü → u, ÿ → y, œ → oe, and no other letter;
// every character that is neither a letter nor a digit separates words. No
// space at either end.
std::string normaliser_texte(std::string_view texte);

}  // namespace kavelo
