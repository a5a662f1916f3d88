#pragma once
// The walk that finds package folders below a search root: a folder holding
// a file `manifeste-tembra.json` is a package and nothing below it is
// searched; otherwise its sub-folders are entered, down to a fixed depth,
// leaving out links and hidden names.

#include <filesystem>
#include <functional>
#include <vector>

namespace kavelo::moteur::packs {

// Update packages are looked for at a root and one or two levels below it.
inline constexpr int kProfondeurRecherchePaquets = 2;

// Appends the package folders found at or below `dossier` to `trouves`, in
// the order the file system lists them. `battement` is called after each
// folder listed, so that a caller can tell a slow drive from a dead one.
void parcourir_dossier_paquets(const std::filesystem::path& dossier, int profondeur,
                               std::vector<std::filesystem::path>& trouves,
                               const std::function<void()>& battement = {});

}  // namespace kavelo::moteur::packs
