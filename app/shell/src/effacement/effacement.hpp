#pragma once
// The personal-data wipe: the vault key destroyed first, then every
// subsystem stopped and cleared in a fixed order, the personal files removed
// (overwritten with zeros when at most 64 MiB), and the program left as on a
// first start: a new vault whose key needs no code, an empty household, the
// default settings, no lock code. It never stops at a failure: each failed
// step is one warning of the answer. Run by the page command after the
// confirmation word, silently by the duress code, and by the set-up when a
// wipe was cut short.

#include <functional>

#include "coffre/coffre.hpp"
#include "commandes/requete.hpp"
#include "effacement/effacement_fichiers.hpp"
#include "json.hpp"
#include "noyau/chemins.hpp"

namespace kavelo::app {

using moteur::BilanEffacement;

struct OptionsEffacement {
  // Told after each step, by its number (1: the mark is on disk; 17: done).
  std::function<void(int etape)> apres_etape;
};

// Runs the whole wipe on the registered states, inside the vault's
// reservation that the caller holds.
BilanEffacement executer_effacement(const Coffre::Reservation& tenue,
                                    const OptionsEffacement& options = {});

// {"fichiers", "documents_retires", "avertissements"}.
Json json_bilan(const BilanEffacement& bilan);

// The paths the tree removal empties or removes, in order: those of the data
// directory, then those of the data root.
std::vector<std::filesystem::path> chemins_effaces(const Chemins& chemins);

// Page command effacer_donnees_personnelles {confirmation}: asynchronous; the
// trimmed confirmation must be exactly "EFFACER".
void effacer_donnees_personnelles(RequetePage requete);

}  // namespace kavelo::app
