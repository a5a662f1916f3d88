#pragma once
// Every file the program writes goes through one atomic write: a temporary
// sibling "<name>.provisoire", flushed to the device, renamed over the target,
// then the folder flushed, so a power cut leaves the old or the new file whole.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "erreur.hpp"

namespace kavelo {

using Octets = std::vector<std::uint8_t>;

std::filesystem::path chemin_provisoire(const std::filesystem::path& cible);

// Writes `contenu` to `cible` atomically, creating missing parent folders.
Resultat<void> ecrire_fichier_atomique(const std::filesystem::path& cible,
                                       std::span<const std::uint8_t> contenu);
Resultat<void> ecrire_fichier_atomique(const std::filesystem::path& cible,
                                       std::string_view contenu);
// The same through a temporary file of the caller's own name, beside the target.
Resultat<void> ecrire_fichier_atomique(const std::filesystem::path& cible,
                                       std::span<const std::uint8_t> contenu,
                                       const std::filesystem::path& provisoire);

// The same, the content handed over piece by piece: `produire` calls
// `ecrire` as often as it needs, so that a large content is never held
// whole. Its failure, or a failed piece, leaves the old file as it was.
using EcrireMorceau = std::function<Resultat<void>(std::span<const std::uint8_t>)>;
Resultat<void> ecrire_fichier_atomique_par_morceaux(const std::filesystem::path& cible,
                                                    const std::function<Resultat<void>(const EcrireMorceau&)>& produire);

// The same, leaving the folder unflushed: for a caller that replaces several
// files of one folder, each whole on the device before its rename, and then
// flushes the folder once (synchroniser_dossier) before it reports success.
Resultat<void> ecrire_fichier_atomique_sans_synchro_dossier(const std::filesystem::path& cible,
                                                            std::span<const std::uint8_t> contenu);

// Reads a whole file; none when it does not exist.
Resultat<std::optional<Octets>> lire_fichier(const std::filesystem::path& chemin);

// True when this process may write `chemin` (a file or a folder): false on a
// read-only file system or without write permission, for root too.
bool inscriptible(const std::filesystem::path& chemin);

// Flushes a folder's entries (after a rename or a removal in it).
void synchroniser_dossier(const std::filesystem::path& dossier);

// The path as text, for error messages.
std::string texte_chemin(const std::filesystem::path& chemin);

}  // namespace kavelo
