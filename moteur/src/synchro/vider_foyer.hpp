#pragma once
// Joining another household without keeping this device's data: every
// synced table and the sync registry emptied in one transaction, their
// deleted content overwritten in the file.

#include "base/etat_foyer.hpp"
#include "erreur.hpp"

namespace kavelo::moteur {

// Under the household lock: secure deletion on, the change journal
// suspended, each synced table emptied from the last of the list to the
// first, then the sync registry, the journal resumed, secure deletion off.
// A failure leaves everything as it was (secure deletion back off).
Resultat<void> vider_donnees_foyer(EtatFoyer& foyer);

}  // namespace kavelo::moteur
