#pragma once
// The household's important papers: identity documents and prescriptions of
// each member, each with any number of files (photos, scans or PDFs) and
// their thumbnails, all kept inside the encrypted household database.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "json.hpp"

namespace kavelo::moteur {

struct FichierPapier {
  std::int64_t id = 0;
  bool pdf = false;
};
void to_json(Json& json, const FichierPapier& fichier);

struct Papier {
  std::optional<std::int64_t> id;
  std::int64_t membre_id = 0;
  std::string genre;  // "identite" or "ordonnance"
  std::string intitule;
  std::optional<std::string> date_document;
  std::optional<std::string> expire_le;
  std::string notes;
  // Read side only.
  std::string ajoute_le;
  std::vector<FichierPapier> fichiers;
  std::optional<std::int64_t> jours_restants;
};
void to_json(Json& json, const Papier& papier);
// The seven input fields, from an object or an array in their order.
void from_json(const Json& json, Papier& papier);

// The header of a file upload.
struct EnteteFichier {
  std::int64_t papier_id = 0;
  std::uint64_t contenu = 0;  // bytes of the file that follows
};
void from_json(const Json& json, EnteteFichier& entete);

// An upload cut into its parts; the slices point into the body.
struct EnvoiFichier {
  EnteteFichier entete;
  std::span<const std::uint8_t> fichier;
  std::span<const std::uint8_t> miniature;
};

// The body: a 4-byte little-endian header length N, N bytes of JSON header,
// the file (`contenu` bytes), then the thumbnail (the rest).
Resultat<EnvoiFichier> lire_envoi_fichier(std::span<const std::uint8_t> corps);

// The papers of one member, or of every member, grouped by member, identity
// papers first, newest first, with their files and days left.
Resultat<std::vector<Papier>> lister_papiers(Base& base, std::optional<std::int64_t> membre_id);

// Saves a paper and gives its id; an id that names no paper is refused.
Resultat<std::int64_t> enregistrer_papier(Base& base, const Papier& papier);

// Deletes a paper and its files with secure delete; an unknown id is no error.
Resultat<void> supprimer_papier(Base& base, std::int64_t id);
Resultat<void> supprimer_fichier_papier(Base& base, std::int64_t id);

// Checks a file and its thumbnail, then adds them after the paper's files.
Resultat<std::int64_t> inserer_fichier_papier(Base& base, std::int64_t papier_id,
                                              std::span<const std::uint8_t> fichier,
                                              std::span<const std::uint8_t> miniature);

enum class ColonneFichier { Image, Miniature };

// A stored file or thumbnail as uploaded.
Resultat<Octets> lire_fichier_papier(Base& base, ColonneFichier colonne, std::int64_t id);

}  // namespace kavelo::moteur
