#pragma once
// Why each scenario of the territory concerns a place: the exposures the
// place declares, the national texts that concern every household of the
// territory (and, in the United States, of some states), and from all the
// findings the scenario proposals and the points inviting to add one.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "lieux/habitation.hpp"
#include "preparation/catalogue_preparation.hpp"
#include "preparation/revue_habitation.hpp"

namespace kavelo::moteur {

// One `declare` finding per exposure of the place that the catalogue holds,
// in the place's order.
std::vector<Constat> constats_declares(const CataloguePreparation& catalogue,
                                       const Habitation& habitation);

// The `partout` findings of the territory, in their fixed order.
std::vector<Constat> constats_partout(Territoire territoire);

// The `etat` findings of a United States state given as stored in the
// settings (trimmed, any letter case); none for an unknown state.
std::vector<Constat> constats_etat(std::string_view etat);

// The national findings of the household: `partout`, then for the United
// States those of its state (read from the settings).
Resultat<std::vector<Constat>> constats_nationaux(Base& base,
                                                  const CataloguePreparation& catalogue);

// The scenario ids of the findings, in order, each once.
std::vector<std::string> scenarios_des_constats(std::span<const Constat> constats);

// One proposal per scenario of the catalogue, in catalogue order.
std::vector<ScenarioPropose> proposer_scenarios(const CataloguePreparation& catalogue,
                                                std::span<const Constat> constats,
                                                std::span<const std::string> choisis,
                                                std::span<const TacheLieu> taches);

// The points `scenario-{id}`: a proposal not chosen whose scenario is among
// `scenarios_carte` (the map and declared findings' scenarios).
std::vector<Recommandation> points_scenarios(const CataloguePreparation& catalogue,
                                             std::span<const ScenarioPropose> propositions,
                                             std::span<const std::string> scenarios_carte);

}  // namespace kavelo::moteur
