#pragma once
// Moving a plain database into encrypted form
// so that no interruption can lose it: the plain file is deleted only once
// its checked encrypted copy has taken its name.

#include <cstdint>
#include <filesystem>

#include "base/foyer.hpp"
#include "base/sql.hpp"
#include "erreur.hpp"
#include "secret.hpp"

namespace kavelo::moteur {

// Brings the database at `chemin` into encrypted form when it is plain, and
// completes or restarts a move that was interrupted (the siblings
// "<chemin>.chiffrement" and "<chemin>.clair"). Afterwards the file is
// absent or encrypted; a plain file is never deleted before its copy is in place.
Resultat<void> chiffrer_base_en_place(const std::filesystem::path& chemin, const Cle32& cle);

}  // namespace kavelo::moteur
