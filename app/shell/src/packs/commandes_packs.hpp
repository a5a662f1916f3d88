#pragma once
// The pack commands of the page.

#include "commandes/requete.hpp"

namespace kavelo::app {

// On this desktop system a pack on removable media is installed from the
// Updates tab: the command installs nothing and answers that guidance.
void lancer_importer_pack(RequetePage requete);

// The catalogue view for the household's territory, with each pack's state.
void catalogue_packs(RequetePage requete);

// The storage places of packs, and the choice of one.
void lancer_emplacements_stockage(RequetePage requete);
void lancer_choisir_emplacement_packs(RequetePage requete);

// Answered inside the dispatcher: sets the download's cancel flag.
void annuler_telechargement_pack(RequetePage requete);

}  // namespace kavelo::app
