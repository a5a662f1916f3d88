#pragma once
// The personal documents folder `<donnees>/import-personnel`: which of its
// entries are documents, the paths of the personal index and registry, and
// the names a backup may bring into it.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "erreur.hpp"

namespace kavelo::moteur {

inline constexpr std::string_view kDossierDocuments = "import-personnel";

std::filesystem::path dossier_documents_personnels(const std::filesystem::path& donnees);
std::filesystem::path chemin_index_personnel(const std::filesystem::path& donnees);
std::filesystem::path chemin_registre_personnel(const std::filesystem::path& donnees);

// The document files, sorted by path. Never fails: a missing or unreadable
// folder gives nothing.
std::vector<std::filesystem::path> lister_documents_personnels(const std::filesystem::path& donnees);

// <donnees>/import-personnel/<nom>, unchecked.
std::filesystem::path chemin_document_personnel(const std::filesystem::path& donnees,
                                                std::string_view nom);

// A file name as text, bytes that are not UTF-8 replaced by U+FFFD.
std::string nom_document_lisible(const std::filesystem::path& nom);

// Whether a file name is one the listing keeps (the name rules alone).
bool nom_document_liste(std::string_view nom);

// Nothing when `nom` (after "fichier/import-personnel/") may be written back:
// not empty, no separator, no control character, not hidden, not the index,
// not a name the listing leaves out, and directly inside the folder.
// Otherwise "entrée refusée : <membre>".
Resultat<void> verifier_nom_document(const std::filesystem::path& donnees, std::string_view membre,
                                     std::string_view nom);

}  // namespace kavelo::moteur
