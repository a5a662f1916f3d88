#pragma once
// The common normal form of free text for matching words and phrases: lower
// case, French accents folded, words of letters and digits joined by single
// spaces.

#include <string>
#include <string_view>

namespace kavelo {

// The text folded by `replier` (repli.hpp); every character that is neither
// a letter nor a digit separates words. No space at either end.
std::string normaliser_texte(std::string_view texte);

}  // namespace kavelo
