#pragma once
// Numbers written in words, French and English: the simple words and the
// hyphenated compounds ("quatre-vingt-dix", "twenty-one").

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace kavelo::moteur {

struct MotNombre {
  std::string_view mot;
  std::string_view chiffres;
};

// 49 words, lower case without accents; "un", "une" and "one" are left out
// since they are articles as often as numbers.
std::span<const MotNombre> mots_nombres();

// The value of a lower-case hyphenated compound, none for anything else.
std::optional<std::uint32_t> nombre_compose(std::string_view mot);

}  // namespace kavelo::moteur
