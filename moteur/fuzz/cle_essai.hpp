#pragma once
// The fixed vault key of the encrypted-file fuzzing and its seeds.

#include "secret.hpp"

namespace kavelo::fuzz {

inline Cle32 cle_essai() {
  Cle32 cle;
  for (std::size_t i = 0; i < 32; ++i) cle.data()[i] = static_cast<std::uint8_t>(i * 7 + 3);
  return cle;
}

}  // namespace kavelo::fuzz
