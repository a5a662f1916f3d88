#pragma once
// The user's switch of crash reports: the process-wide flag the reporter's
// filter reads before every report leaves, and its marker file
// `rapports-arretes` in the data directory, which the next start reads.

#include <filesystem>

#include "commandes/requete.hpp"
#include "erreur.hpp"

namespace kavelo::app {

// Sets both halves: the marker created empty (or removed), then the flag.
// A file error leaves both as they were.
Resultat<void> regler_marqueur_rapports(const std::filesystem::path& donnees, bool actifs);

void rapports_actifs(RequetePage requete);
void regler_rapports(RequetePage requete);

}  // namespace kavelo::app
