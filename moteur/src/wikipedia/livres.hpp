#pragma once
// The archives of the encyclopedia folder, and each one described as a book.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "erreur.hpp"
#include "json.hpp"
#include "zim/archive_zim.hpp"

namespace kavelo::moteur {

// The names ending in ".zim" (exactly) and not starting with ".", of
// <donnees>/wikipedia, in byte order; empty when the folder cannot be read.
std::vector<std::string> lister_fichiers_zim(const std::filesystem::path& donnees);

// The book of an open archive: its metadata, size, titles, pictures and
// index state, as the book list answers it; a metadata read failure leaves
// the book out.
Resultat<Json> decrire_livre(const ArchiveZim& a, const std::filesystem::path& dossier_index,
                             bool indexation_en_cours);

}  // namespace kavelo::moteur
