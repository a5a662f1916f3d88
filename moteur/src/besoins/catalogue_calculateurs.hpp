#pragma once
// What the calculator screens show before any calculation: duration goals,
// seasons, batteries, voltages, irradiation regions and every hypothesis of
// the territory with its source.

#include <optional>
#include <string>
#include <vector>

#include "besoins/hypotheses.hpp"
#include "calendrier/territoire.hpp"
#include "json.hpp"

namespace kavelo::moteur {

// Every hypothesis of the territory, in catalogue order: 40 for France, 56
// for the United States, 9 for the United Kingdom.
std::vector<Hypothese> hypotheses_du_catalogue(Territoire territoire);

// The irradiation regions of the territory: the PVGIS regions of France, the
// NREL states retrieved so far, none for the United Kingdom.
Json regions_ensoleillement(Territoire territoire);

// The catalogue object; `region_du_foyer` is the household's region id when
// it can be told.
Resultat<Json> ecrire_catalogue_calculateurs(Territoire territoire,
                                             const std::optional<std::string>& region_du_foyer);

}  // namespace kavelo::moteur
