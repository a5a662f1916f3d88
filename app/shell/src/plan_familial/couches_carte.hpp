#pragma once
// The map layers the crisis-plan commands hand to the analysis, gathered
// from the data directory before the household lock is taken.

#include <filesystem>

#include "plan_crise/couches_risque.hpp"

namespace kavelo::app {

// Hazard sites (none when no source could be read), the flood-zone lookup
// over the installed databases (failing when none opens) and the altitude
// through the elevation store (none where no tile is installed).
moteur::CouchesRisque couches_risque_carte(const std::filesystem::path& donnees);

}  // namespace kavelo::app
