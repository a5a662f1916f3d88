#pragma once
// The inventory of belongings for the insurer: rows the page prepared,
// written as a CSV file under the data root's exports, named after a label.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "erreur.hpp"

namespace kavelo::moteur::objets {

// The label's first 80 characters, every one that is neither a letter nor a
// digit turned into "-", then the dashes at both ends removed. Nothing but
// letters, digits and dashes is left, so the name stays inside `exports`.
std::string slug_export(std::string_view label);

// Gives the path written: `<racine>/exports/<slug>-<UTC date>.csv`.
Resultat<std::filesystem::path> ecrire_inventaire_assurance_csv(
    std::string_view label, const std::vector<std::vector<std::string>>& lignes,
    std::string_view separateur, const std::filesystem::path& racine);

}  // namespace kavelo::moteur::objets
