#include "noyau/variables_essais.hpp"

#include <cstdlib>

namespace kavelo::app {

// Weak: the tests' object library defines it again, and a program that links
// that library takes its definition instead of this one. Kept in a unit of
// its own, so that no caller is compiled with this body in view.
[[gnu::weak]] bool programme_des_essais() { return false; }

const char* variable_essai(const char* nom) { return programme_des_essais() ? std::getenv(nom) : nullptr; }

}  // namespace kavelo::app
