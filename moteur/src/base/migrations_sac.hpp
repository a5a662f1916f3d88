#pragma once
// Go-bag articles written by older versions: split or renamed articles, and
// weights that were never given or were typed in the wrong unit.

#include "base/sql.hpp"
#include "erreur.hpp"

namespace kavelo::moteur {

inline constexpr std::string_view kMigrationPoidsPrevisionnel = "poids-previsionnel";
inline constexpr std::string_view kMigrationPoidsEauMinuscule = "poids-eau-minuscule";

// Finds only names in their old form: running it again does nothing.
Resultat<void> scinder_articles_sac(Base& base);
// Once per file: the catalogue's weight for every article without one. A
// household that had asked for planned weights (the old setting
// `poids-previsionnel`) keeps its articles unweighed.
Resultat<void> poser_poids_sac(Base& base);
// Once per file: weights typed in kilograms, and water weighed as if a litre
// were a gram, brought back to grams.
Resultat<void> corriger_poids_sac(Base& base);

// The three, in that order, with the journal suspended.
Resultat<void> migrer_articles_sac(Base& base);

}  // namespace kavelo::moteur
