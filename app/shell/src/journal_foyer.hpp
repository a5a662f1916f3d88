#pragma once
// The change journal's page commands. Each reads its arguments, takes the
// household lock for its whole work (sealing included) and answers JSON.

#include "etat_foyer.hpp"
#include "requete.hpp"

namespace kavelo::app {

// `filtre`: a journal filter. Answers the entries it selects, newest first.
void journal(RequetePage requete, moteur::EtatFoyer& foyer);

// `table`, `id`: the entries of one row, newest first ([] without a sync identity).
void historique(RequetePage requete, moteur::EtatFoyer& foyer);

// Seals, verifies every hash chain and answers the report.
void verifier_journal(RequetePage requete, moteur::EtatFoyer& foyer);

// The member recorded as author of changes, or null.
void auteur_journal(RequetePage requete, moteur::EtatFoyer& foyer);

// `membreId` (optional): sets or clears the author; answers null.
void definir_auteur_journal(RequetePage requete, moteur::EtatFoyer& foyer);

}  // namespace kavelo::app
