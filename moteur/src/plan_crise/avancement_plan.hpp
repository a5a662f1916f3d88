#pragma once
// How far one crisis plan is filled, as its guide and questions count it.

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/sql.hpp"
#include "calendrier/territoire.hpp"
#include "erreur.hpp"
#include "plan_crise/analyse_plan.hpp"

namespace kavelo::moteur {

// The stored plan (an empty one when none is) and the scenario's answered
// questions counted against the territory's guide; none when the territory
// has no guide for the scenario.
Resultat<std::optional<Avancement>> avancement_plan_crise(Base& base, Territoire territoire,
                                                          std::int64_t habitation_id,
                                                          std::string_view scenario);

}  // namespace kavelo::moteur
