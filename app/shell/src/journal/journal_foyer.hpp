#pragma once
// The change journal's page commands. Each reads its arguments, then finds
// the household state (parameter `foyer`), takes the household lock for its
// whole work (sealing included) and answers JSON.

#include "commandes/requete.hpp"

namespace kavelo::app {

// `filtre`: a journal filter. Answers the entries it selects, newest first.
void journal(RequetePage requete);

// `table`, `id`: the entries of one row, newest first ([] without a sync identity).
void historique(RequetePage requete);

// Seals, verifies every hash chain and answers the report.
void verifier_journal(RequetePage requete);

// The member recorded as author of changes, or null.
void auteur_journal(RequetePage requete);

// `membreId` (optional): sets or clears the author; answers null.
void definir_auteur_journal(RequetePage requete);

}  // namespace kavelo::app
