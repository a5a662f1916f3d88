#pragma once
// Customary and imperial quantities found in a text (cups, ounces, gallons,
// pounds, feet, miles, degrees Fahrenheit) with their metric equivalent. The
// text itself is never changed.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json.hpp"

namespace kavelo::moteur {

struct Conversion {
  std::string original;  // the matched words, trimmed
  std::string metrique;  // "≈ 473 mL", "1 cup = 237 mL"
};

Json conversion_json(const Conversion& c);

// `anglais` for the United States and the United Kingdom.
std::vector<Conversion> convertir_unites(std::string_view texte, bool anglais);

// "1,000" is 1000, "1,5" is 1.5, "1/2" is 0.5.
std::optional<double> lire_quantite_unite(std::string_view texte);

}  // namespace kavelo::moteur
