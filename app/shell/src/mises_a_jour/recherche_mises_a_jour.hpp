#pragma once
// The search of update packages: the data root's `mises-a-jour` folder, a
// folder the user names, and the roots of the plugged-in removable drives,
// each walked two levels deep; every package found once, examined without
// installing anything.

#include <chrono>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "noyau/chemins.hpp"
#include "packs/examen.hpp"

namespace kavelo::app {

struct RacinesRecherche {
  std::filesystem::path dossier_mises_a_jour;        // always searched
  std::optional<std::filesystem::path> dossier_choisi;
  std::vector<std::filesystem::path> volumes;        // drive roots, each bounded in time
};

// A drive whose listing does not answer within this time is left out.
inline constexpr std::chrono::milliseconds kDelaiVolume{2000};

// The packages found, in the order of the roots and of the walk; a folder
// reached twice (a link, two roots) is answered once, under its first path;
// a folder whose manifest cannot be read or parsed is left out.
std::vector<moteur::packs::PaquetTrouve> rechercher_paquets(const Chemins& chemins, const RacinesRecherche& racines,
                                                           std::span<const moteur::packs::Signataire> signataires,
                                                           std::chrono::milliseconds delai_volume = kDelaiVolume);

}  // namespace kavelo::app
