#pragma once
// The measurement's page commands: its switch, and the set-up steps the page
// reports as the household goes through them.

#include "commandes/requete.hpp"

namespace kavelo::app {

void mesure_active(RequetePage requete);
void regler_mesure(RequetePage requete);
void noter_etape_mise_en_place(RequetePage requete);

}  // namespace kavelo::app
