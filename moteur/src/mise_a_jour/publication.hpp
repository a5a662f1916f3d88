#pragma once
// What a release of the program may say about itself: its version, read as
// dotted decimal numbers and compared as such, and the paths of its files,
// which stay inside the program's folder and never reach the household's
// data or a staged update.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "erreur.hpp"

namespace kavelo::moteur::mise_a_jour {

// "0.1.63" as {0, 1, 63}: at least one number, each of decimal digits only
// (no sign, no space, at most 9 digits), separated by single dots. None
// for anything else.
std::optional<std::vector<std::uint32_t>> lire_version(std::string_view texte);

// How `a` stands to `b` (0.1.9 < 0.1.63 < 0.2.0; 1.0 == 1.0.0); none when
// either does not read as a version.
std::optional<std::strong_ordering> comparer_versions(std::string_view a, std::string_view b);

// The folder of the program's folder that holds a staged release.
inline constexpr std::string_view kDossierMiseAJour = ".mise-a-jour";

// A release file's path, relative to the program's folder, as its
// components; refused when a component is not an ordinary name (a root,
// `..`, a leading `.`, a control character) or when the first one is
// `donnees` in any letter case or the staging folder.
Resultat<std::vector<std::string>> composants_chemin_publication(std::string_view chemin);

}  // namespace kavelo::moteur::mise_a_jour
