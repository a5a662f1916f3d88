#pragma once
// What every installing command shares around the engine: the internal
// storage place, the progress event of an installation, and the readers'
// refresh after one, so that an installed pack is seen without a restart.

#include <cstdint>
#include <string>

#include "coquille.hpp"
#include "noyau/chemins.hpp"
#include "packs/chemin_paquet.hpp"
#include "packs/installation.hpp"

namespace kavelo::app {

inline constexpr std::string_view kEvenementProgressionMiseAJour = "progression-mise-a-jour";

moteur::packs::PlaceStockage place_interne(const Chemins& chemins);

// Emits `progression-mise-a-jour` {fichier, fait, total} to every page; a
// failed emission is dropped.
void emettre_progression_mise_a_jour(plateforme::Coquille* application, const std::string& fichier,
                                     std::uint64_t fait, std::uint64_t total);

// The progress callback of an installation, bound to the application.
moteur::packs::ProgressionPaquet progression_mise_a_jour(plateforme::Coquille* application);

// After every successful installation: the elevation store and the
// hazard-site layer forget what they loaded. The other readers open the
// disk at each call, and the assistant and the routing service, stopped
// before installing, open the new files when next needed.
void rafraichir_lecteurs_packs();

}  // namespace kavelo::app
