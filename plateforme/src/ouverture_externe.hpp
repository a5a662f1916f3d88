#pragma once
// Hands an address or a folder to the desktop's own opener (xdg-open), which
// chooses the browser or the file manager. The child gets no descriptor of
// ours, is not waited for, and is reaped once it ends.

#include <filesystem>
#include <string>

#include "erreur.hpp"

namespace kavelo::plateforme {

// The opener's program, looked up through PATH.
inline constexpr const char* kOuvreurBureau = "xdg-open";

// Starts the opener with `argument` as its one argument, exactly as given;
// the error carries the system's text when it cannot be started.
Resultat<void> ouvrir_avec_le_bureau(const std::string& argument);

// Shows `fichier` (an absolute path) selected in the file manager, through
// the session bus's org.freedesktop.FileManager1 when a name owner answers;
// otherwise opens its folder with the desktop's opener, which cannot select.
Resultat<void> montrer_dans_le_gestionnaire(const std::filesystem::path& fichier);

}  // namespace kavelo::plateforme
