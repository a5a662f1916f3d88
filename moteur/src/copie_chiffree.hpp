#pragma once
// Examining database files before they are opened or moved into encrypted form.

#include <filesystem>

#include "erreur.hpp"

namespace kavelo::moteur {

enum class EtatBase {
  Absente,   // no such file
  EnClair,   // empty, or begins with the SQLite header "SQLite format 3\0"
  Chiffree,  // anything else
};

// Reads at most the first 16 bytes of the file.
Resultat<EtatBase> base_est_en_clair(const std::filesystem::path& chemin);

}  // namespace kavelo::moteur
