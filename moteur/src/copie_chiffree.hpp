#pragma once
// Examining database files, and moving a plain database into encrypted form
// so that no interruption can lose it: the plain file is deleted only once
// its checked encrypted copy has taken its name.

#include <cstdint>
#include <filesystem>

#include "erreur.hpp"
#include "secret.hpp"
#include "sql.hpp"

namespace kavelo::moteur {

enum class EtatBase {
  Absente,   // no such file
  EnClair,   // empty, or begins with the SQLite header "SQLite format 3\0"
  Chiffree,  // anything else
};

// Reads at most the first 16 bytes of the file.
Resultat<EtatBase> base_est_en_clair(const std::filesystem::path& chemin);

// The main database's user_version.
Resultat<std::int64_t> lire_version_schema(Base& base);

// Writes a copy of the database open on `source` to `copie` (which must not
// exist), encrypted under the key derived from the vault key, with its
// user_version. The key reaches SQLite as a bound value, never as SQL text.
Resultat<void> exporter_vers_chiffree(Base& source, const std::filesystem::path& copie,
                                      const Cle32& cle);

// Checks an encrypted copy against its plain source: the copy's quick check,
// and the row count of every table of the source.
Resultat<void> controler_base_chiffree(const std::filesystem::path& clair,
                                       const std::filesystem::path& chiffree, const Cle32& cle);

// Brings the database at `chemin` into encrypted form when it is plain, and
// completes or restarts a move that was interrupted (the siblings
// "<chemin>.chiffrement" and "<chemin>.clair"). Afterwards the file is
// absent or encrypted; a plain file is never deleted before its copy is in place.
Resultat<void> chiffrer_base_en_place(const std::filesystem::path& chemin, const Cle32& cle);

}  // namespace kavelo::moteur
