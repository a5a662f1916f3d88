#pragma once
// Text files from elsewhere, in whatever encoding they were published:
// UTF-8, UTF-16 with its byte-order mark, or windows-1252 (the default of
// older French public data).

#include <string>
#include <string_view>

namespace kavelo {

// The bytes as UTF-8 text. A UTF-8 byte-order mark is dropped and the rest
// read as UTF-8; other valid UTF-8 is kept unchanged; otherwise FF FE reads
// as UTF-16 little-endian and FE FF as big-endian (mark dropped), and
// anything else as windows-1252. Malformed sequences become U+FFFD.
std::string decoder_texte(std::string_view octets);

}  // namespace kavelo
