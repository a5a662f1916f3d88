#pragma once
// The `systeme` plug-in: reading aloud with espeak-ng (`parler`, `taire`),
// an exported file shown in the file manager (`reveler`), and the desktop's
// fixed answers of the commands that only other devices serve.

#include <filesystem>
#include <memory>
#include <string>

#include "coquille.hpp"

namespace kavelo::app {

// The events of a reading, to every page: a passage starts, a stop timer
// paused it, it ended, it failed. Each carries the page's reading number.
inline constexpr std::string_view kEvenementVoixPassage = "kavelo-voix-passage";
inline constexpr std::string_view kEvenementVoixPause = "kavelo-voix-pause";
inline constexpr std::string_view kEvenementVoixFin = "kavelo-voix-fin";
inline constexpr std::string_view kEvenementVoixErreur = "kavelo-voix-erreur";

// The guard of the commands that touch an exported file: its canonical path
// when it is a regular file directly inside a folder named `exports`.
Resultat<std::filesystem::path> chemin_export_autorise(const std::string& chemin);

// Finds the speech state (plateforme::Parole) among the coquille's states.
std::shared_ptr<plateforme::Greffon> creer_greffon_systeme(plateforme::Coquille& coquille);

}  // namespace kavelo::app
