#pragma once
// A place's review as the place screen reads it: the place, the hazard sites
// retained, the zones at the place, the scenarios with their reasons, the
// review's points and the next services due.

#include <string>

#include "preparation/revue_habitation.hpp"

namespace kavelo::moteur {

// {"habitation","centrale","seveso","donnees_risques","inondation_carte",
// "scenarios","recommandations","ramonage","entretien_chaudiere"}.
std::string ecrire_json_analyse_habitation(const RevueHabitation& revue);

}  // namespace kavelo::moteur
