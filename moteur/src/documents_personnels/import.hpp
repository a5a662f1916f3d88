#pragma once
// The engine's part of adding a household document to the library: the
// upload body, the file's format, the registry row, the texts given to the
// search model, the index transaction, and the paths of the stored files.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/sql.hpp"
#include "bibliotheque/registre.hpp"
#include "documents_personnels/extraction.hpp"
#include "erreur.hpp"

namespace kavelo::moteur {

inline constexpr std::string_view kDossierImportPersonnel = "import-personnel";
inline constexpr std::size_t kTailleLotVecteurs = 32;
inline constexpr std::size_t kCaracteresVectorises = 2000;

struct FicheDocumentAjoute {
  std::string nom_fichier;
  std::string titre;
  std::string domaine;
  std::string langue;
  std::string editeur;
  std::string edition;
  std::string remarques;
};

inline constexpr std::uint64_t kFicheDocumentMax = 1024 * 1024;

// The body of an upload: a 32-bit little-endian length, the description in
// JSON, then the document's bytes (a view into the body).
struct EnvoiDocument {
  FicheDocumentAjoute fiche;
  std::string_view document;
};
Resultat<EnvoiDocument> lire_envoi_document(std::span<const std::uint8_t> corps);
// The same body where the transport keeps it: the description is read, the
// document is left there, to be read piece by piece.
struct EnvoiDocumentSource {
  FicheDocumentAjoute fiche;
  SourceOctets document;
};
Resultat<EnvoiDocumentSource> lire_envoi_document(const SourceOctets& corps);

// "pdf", "txt" or "md" from the file name's last extension, lower-cased;
// none for any other name.
std::optional<std::string> extension_document(std::string_view nom_fichier);

// The registry row an import writes; the title and fields trimmed.
Source ligne_document_personnel(const FicheDocumentAjoute& fiche, std::string id,
                                std::string_view extension, std::string date);

// "<title> — <passage>", cut to its first 2000 characters.
std::string texte_a_vectoriser(std::string_view titre, std::string_view passage);

// The document and its passages, replacing whatever the id had, in one
// transaction. Every passage needs its vector.
Resultat<void> ecrire_document_personnel(Base& base, const Source& ligne,
                                         std::span<const PassageExtrait> passages,
                                         std::span<const std::vector<float>> vecteurs);

// The stored file a registry row names, only when it is a plain name right
// inside import-personnel: a restored registry must not reach other files.
std::optional<std::filesystem::path> chemin_fichier_document(const std::filesystem::path& donnees,
                                                             std::string_view fichier);

// A name the import gives its stored files: "perso-", letters, digits and
// dashes, then ".pdf", ".txt" or ".md".
bool nom_fichier_document(std::string_view nom);

// Deletes securely every stored-looking file of import-personnel that
// neither a registry row nor a document of the personal index names: what a
// killed import left. Gives how many were deleted.
Resultat<std::size_t> effacer_fichiers_orphelins(const std::filesystem::path& donnees,
                                                 std::span<const Source> registre,
                                                 Base& index_personnel);

}  // namespace kavelo::moteur
