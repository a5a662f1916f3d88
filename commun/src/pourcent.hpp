#pragma once
// Pieces of URLs as bytes: percent-decoding. The shell's schemes and the
// encyclopedia's links decode with the same function.

#include <string>
#include <string_view>

namespace kavelo {

// Every "%" followed by two hexadecimal digits becomes the byte they encode;
// anything else is copied. The bytes are then read as UTF-8, each invalid
// sequence replaced by U+FFFD.
std::string decoder_pourcent(std::string_view piece);

}  // namespace kavelo
