#pragma once
// Files from elsewhere name their encoding with a label; the labels and
// names are those of the WHATWG Encoding Standard, the legacy tables those
// of the C library's iconv.

#include <optional>
#include <string>
#include <string_view>

namespace kavelo::moteur::gpx {

// The standard's name of the encoding a label designates ("latin1" gives
// "windows-1252"), ASCII white space around it ignored and letters compared
// without case; none for an unknown label.
std::optional<std::string_view> encodage_de_libelle(std::string_view libelle);

// The bytes as UTF-8 text in the named encoding (a name given by
// encodage_de_libelle). A UTF-8, UTF-16LE or UTF-16BE byte-order mark at the
// start overrides it and is dropped. Malformed sequences become U+FFFD.
// Never fails.
std::string decoder_encodage(std::string_view octets, std::string_view encodage);

}  // namespace kavelo::moteur::gpx
