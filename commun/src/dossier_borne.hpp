#pragma once
// Files read from a folder that the household or a pack fills (the map
// folder): reached without a symbolic link that leads out of it, nor an
// absolute one, nor "..", so that a link planted there cannot hand any other
// file of the account to the page. A link that stays inside is followed.

#include <filesystem>

namespace kavelo {

// A descriptor (O_CLOEXEC) open on `relatif`, a path inside `dossier`, with
// `drapeaux` (O_RDONLY by default, O_PATH to look only); -1 with errno set
// otherwise (EXDEV for a way out of the folder).
int ouvrir_dans_dossier(const std::filesystem::path& dossier, const std::filesystem::path& relatif,
                        int drapeaux = 0);

// Whether `chemin`, under `dossier`, names a regular file reached without
// leaving the folder.
bool fichier_dans_dossier(const std::filesystem::path& dossier, const std::filesystem::path& chemin);

}  // namespace kavelo
