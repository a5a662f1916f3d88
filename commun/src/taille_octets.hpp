#pragma once
// A size in bytes as people read it: "{x} Go" from 10^9 bytes (one decimal
// at most), "{n} Mo" from 10^6, else "{n} ko"; in English GB, MB and kB
// with a decimal point.

#include <cstdint>
#include <string>

namespace kavelo {

std::string texte_taille_octets(std::uint64_t octets, bool anglais);

}  // namespace kavelo
