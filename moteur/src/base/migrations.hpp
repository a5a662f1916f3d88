#pragma once
// What every data migration of the schema step shares: the change journal
// suspended while it runs, and for a migration that cannot tell its old rows
// from new ones, a key recorded once in `migrations_locales` together with
// its change.

#include <functional>
#include <string_view>

#include "base/sql.hpp"
#include "erreur.hpp"

namespace kavelo::moteur {

using TravailMigration = std::function<Resultat<void>(Base&)>;

// Runs `travail` with the journal suspended and resumes it on every path. A
// failure to resume wins over the work's own failure. A file made before the
// journal existed has no journal trigger to silence: `travail` just runs.
Resultat<void> avec_journal_suspendu(Base& base, const TravailMigration& travail);

// Whether `cle` is recorded in `migrations_locales` (created when missing).
Resultat<bool> migration_faite(Base& base, std::string_view cle);

// Runs `travail` once for this database file: nothing when `cle` is recorded;
// otherwise, journal suspended, `travail` and the recording of `cle` in one
// savepoint, so that a failure leaves neither and the next opening runs it
// again.
Resultat<void> migrer_une_fois(Base& base, std::string_view cle, const TravailMigration& travail);

// `travail` inside a savepoint: released on success, rolled back and
// released on failure.
Resultat<void> dans_un_point_de_sauvegarde(Base& base, std::string_view nom,
                                           const TravailMigration& travail);

}  // namespace kavelo::moteur
