#pragma once
// Opening the household database (and any database encrypted with a key of
// the vault): the key is proven by a read before anything else touches the
// file, so a wrong key never leads to a write.

#include <filesystem>

#include "erreur.hpp"
#include "secret.hpp"
#include "sql.hpp"

namespace kavelo::moteur {

// The single text of a key that does not open the file: a wrong key, a plain
// SQLite file, a damaged file or no database at all.
inline constexpr std::string_view kCleIncorrecte =
    "Clé incorrecte, ou base non chiffrée ou endommagée.";

// Opens `chemin` (created when missing, with its parent folders), keys it with
// the vault key and proves the key. The schema is not touched.
Resultat<Base> ouvrir_base_chiffree(const std::filesystem::path& chemin, const Cle32& cle_coffre);

// Keys an open connection with the vault key and proves the key.
Resultat<void> appliquer_cle_base(Base& base, const Cle32& cle_coffre);

// A new, empty household database held in memory, with the full schema: what
// the household state holds while the vault is locked.
Resultat<Base> ouvrir_base_en_memoire();

}  // namespace kavelo::moteur
