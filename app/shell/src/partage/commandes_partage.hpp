#pragma once
// The page's commands of the sharing between terminals that stand on this
// terminal alone: the view, the settings, this terminal's offers, and the
// decisions on transfers in the list.

#include "commandes/requete.hpp"

namespace kavelo::app {

void etat_partage(RequetePage requete);
void regler_partage(RequetePage requete);
void retirer_envoi(RequetePage requete);
void recevoir_transfert(RequetePage requete);
void interrompre_transfert(RequetePage requete);
void abandonner_transfert(RequetePage requete);
// Asynchronous: their file work on the blocking pool.
void partager_fichier(RequetePage requete);
void partager_export(RequetePage requete);

}  // namespace kavelo::app
