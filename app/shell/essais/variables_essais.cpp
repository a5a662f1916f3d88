// Linked only into the tests' programs: they read the tests' variables
// (noyau/variables_essais.hpp).
#include "noyau/variables_essais.hpp"

namespace kavelo::app {

bool programme_des_essais() { return true; }

}  // namespace kavelo::app
