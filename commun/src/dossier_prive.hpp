#pragma once
// A folder of this user's own for files other accounts must neither read nor
// plant: "<prefixe>-<uid>" in the per-user runtime folder (XDG_RUNTIME_DIR
// when set and not empty), else in the system's temporary folder, created
// with mode 0700. One that exists and is not a folder of ours with mode 0700
// is refused, and a link is never followed.

#include <filesystem>
#include <string_view>

#include "erreur.hpp"

namespace kavelo {

Resultat<std::filesystem::path> dossier_prive(std::string_view prefixe);

}  // namespace kavelo
