#pragma once
// The pack commands of the page.

#include "commandes/requete.hpp"

namespace kavelo::app {

// On this desktop system a pack on removable media is installed from the
// Updates tab: the command installs nothing and answers that guidance.
void lancer_importer_pack(RequetePage requete);

}  // namespace kavelo::app
