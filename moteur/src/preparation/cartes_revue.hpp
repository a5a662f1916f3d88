#pragma once
// The map data a place's review reads, gathered from the data directory once
// per command and before the household lock is taken: the hazard sites, the
// flood-zone lookup and the United States hazard-zone lookup. Missing or
// unreadable map data is never a failure; it only leaves the review without
// that layer.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/base_lecture.hpp"
#include "cartes/sites_risque.hpp"
#include "preparation/revue_habitation.hpp"

namespace kavelo::moteur {

// `carte/aleas-us.sqlite` opened read-only and checked, as a list of one
// connection; an empty list when it is missing or not a zone database.
std::vector<BaseLecture> ouvrir_base_aleas_us(const std::filesystem::path& donnees);

struct CartesRevue {
  std::optional<std::vector<SiteRisque>> sites;  // none when no source could be read
  RechercheZones zones_inondables;               // answers none without a flood database
  RechercheZones aleas_us;                       // empty without the hazard database
  // What the layers were read from: two equal texts, the same layers (what
  // a kept review stands on). Empty for layers made by hand.
  std::string empreinte;
};

// Each file of the map folder and of its hazard sources by name, size and
// change time, taken before they are opened, then the hazard sites as loaded.
std::string empreinte_cartes_revue(const std::filesystem::path& donnees,
                                   const std::optional<std::vector<SiteRisque>>& sites);

CartesRevue preparer_cartes_revue(const std::filesystem::path& donnees);

}  // namespace kavelo::moteur
