#pragma once
// Pieces of URLs and stored names as bytes: percent-decoding and the
// replacement of byte sequences that are not UTF-8. The shell's schemes and
// the encyclopedia's links decode with the same function.

#include <string>
#include <string_view>

namespace kavelo {

// Every "%" followed by two hexadecimal digits becomes the byte they encode;
// anything else is copied. The bytes are then read as UTF-8, each invalid
// sequence replaced by U+FFFD.
std::string decoder_pourcent(std::string_view piece);

// The text with each invalid UTF-8 sequence replaced by U+FFFD.
std::string utf8_avec_remplacement(std::string_view octets);

}  // namespace kavelo
