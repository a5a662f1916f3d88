#pragma once
// The manifest of a package (`manifeste-tembra.json`): what it names, read
// strictly and within bounds, since a package is outside input. The reader
// checks the form only; what the values mean is the examination's business.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "erreur.hpp"
#include "json.hpp"

namespace kavelo::moteur::packs {

inline constexpr std::string_view kNomManifeste = "manifeste-tembra.json";
inline constexpr std::string_view kNomSignature = "manifeste-tembra.sig";

// A manifest is read whole only up to this size, the download's own cap.
inline constexpr std::size_t kTailleMaxManifeste = 4u << 20;
// Nesting deeper than this is refused, inside skipped keys too.
inline constexpr std::size_t kProfondeurMaxManifeste = 128;

struct FichierPaquet {
  std::string chemin;  // as written, separators not rewritten
  std::uint64_t octets = 0;
  std::string sha256;  // as written
};

struct Manifeste {
  std::uint32_t format = 0;
  std::string nom;
  std::string version;
  std::string publie_le;
  std::string notes;
  std::vector<FichierPaquet> fichiers;  // in the publisher's order
};

void to_json(Json& j, const FichierPaquet& f);
void to_json(Json& j, const Manifeste& m);

// The manifest's bytes as read: every key known, none twice, each value of
// its exact JSON type, nothing but white space around the object. The error
// names the fault with its line and column.
Resultat<Manifeste> lire_manifeste(std::span<const std::uint8_t> octets);
Resultat<Manifeste> lire_manifeste(std::string_view texte);

// The same for the manifest of a pack offered by another terminal:
// "manifeste du pack illisible" over the reader's error.
Resultat<Manifeste> lire_manifeste_pack(std::span<const std::uint8_t> octets);

// A manifest file's bytes, at most the cap and one byte more, so that a
// larger one is refused by the reader without being read in full. Opening
// does not wait on a pipe, and anything but a regular file is refused.
Resultat<std::vector<std::uint8_t>> lire_octets_manifeste(const std::filesystem::path& fichier);

}  // namespace kavelo::moteur::packs
