#pragma once
// The kept manifests of installed packages: a byte-for-byte copy of each
// installed manifest and of its signature, in `paquets-installes/<id>/` of a
// data folder, where <id> is the first 8 bytes of the manifest's SHA-256 in
// hexadecimal. An installation drops the records its package supersedes (any
// that share a file path with it); the sharing station lists them.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "erreur.hpp"
#include "packs/manifeste.hpp"

namespace kavelo::moteur::packs {

inline constexpr std::string_view kDossierPaquetsInstalles = "paquets-installes";

struct PaquetInstalle {
  std::filesystem::path dossier;
  Manifeste manifeste;
  std::vector<std::uint8_t> octets;  // the manifest exactly as kept
};

// The folder name of a manifest's record.
std::string identifiant_paquet_installe(std::span<const std::uint8_t> manifeste);

// Keeps the given manifest and signature bytes (none: no signature). The
// folder is built under a hidden name and renamed into place, so a kill
// leaves either no record or a whole one.
Resultat<void> garder_manifeste_octets(const std::filesystem::path& donnees, std::span<const std::uint8_t> manifeste,
                                       const std::optional<std::vector<std::uint8_t>>& signature);

// The same from a package folder's own files.
Resultat<void> garder_manifeste_installe(const std::filesystem::path& donnees, const std::filesystem::path& dossier);

// The readable records, sorted by folder path; never fails.
std::vector<PaquetInstalle> lister_paquets_installes(const std::filesystem::path& donnees);

}  // namespace kavelo::moteur::packs
