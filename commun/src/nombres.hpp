#pragma once
// Reals written as text for people and for files: never in exponent form.

#include <string>

namespace kavelo {

// The shortest decimal text that reads back to the same value, without
// exponent ("12", "12.5", "-0.5", "10000000000000000").
std::string texte_reel(double valeur);

// Rounded to `decimales` places with a point as decimal mark, then trailing
// zeros and a trailing point removed: 2.5 gives "2.5", 3 gives "3", 0.12345
// with 3 places gives "0.123". A value that rounds to zero is "0", never "-0".
std::string formater_decimales(double valeur, int decimales);

}  // namespace kavelo
