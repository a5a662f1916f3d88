#pragma once
// Settings commands.

#include "requete.hpp"

namespace kavelo::app {

// Sets the process-wide interface language from `langue`; answers null.
void definir_langue(RequetePage requete);

}  // namespace kavelo::app
