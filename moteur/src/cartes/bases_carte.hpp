#pragma once
// The read-only databases that map packs install in the `carte` folder of
// the data directory: for a prefix P, "P.sqlite" is the main one and every
// "P-<anything>.sqlite" an additional one (a region, a pack).

#include <filesystem>
#include <string_view>
#include <vector>

#include "base/base_lecture.hpp"
#include "erreur.hpp"

namespace kavelo::moteur {

// The main database when it is a file, then the additional ones by name
// (byte order). Folders, symbolic links, names that are not UTF-8 and
// unreadable entries are left out; never fails.
std::vector<std::filesystem::path> lister_bases_carte(const std::filesystem::path& donnees,
                                                      std::string_view prefixe);

// The place databases, without the European one (searched elsewhere).
std::vector<std::filesystem::path> lister_bases_lieux(const std::filesystem::path& donnees);

// Opens a database file for reading: no creation, no write, no key.
Resultat<BaseLecture> ouvrir_base_lecture_seule(const std::filesystem::path& chemin);

// Every flood-zone database that opens and answers, in list order; the
// error "aucune base des zones inondables" when none does (callers take it
// as having no flood data).
Resultat<std::vector<BaseLecture>> ouvrir_bases_zones_inondables(
    const std::filesystem::path& donnees);

// True when a subfolder of `dossier` holds an elevation tile (a name ending
// in ".hgt"); tiles lying directly in it or deeper do not count.
bool verifier_relief_installe(const std::filesystem::path& dossier);

}  // namespace kavelo::moteur
