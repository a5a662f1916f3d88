#pragma once
// The household schema and the step that brings any household database to it:
// a new file, the in-memory stand-in, or a file written by an older version.
// Every statement of the step does nothing once its work is done, so the step
// runs in full at every opening and completes a run that stopped halfway.

#include <cstdint>

#include "base/sql.hpp"
#include "erreur.hpp"

namespace kavelo::moteur {

// The user version a prepared household database carries; a higher one comes
// from a newer program and is refused.
inline constexpr std::int64_t kVersionSchemaFoyer = 1;

// The refusal of a database written by a newer version.
Refus refus_version_plus_recente();

// Runs the schema step on a connection that no other thread uses yet.
Resultat<void> appliquer_schema_foyer(Base& base);

// The same, taking the connection: gives it back ready, or closes it and
// gives the error.
Resultat<Base> preparer_base_foyer(Base base);

}  // namespace kavelo::moteur
