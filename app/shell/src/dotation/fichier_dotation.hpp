#pragma once
// The provisioning file "dotation.json" a workshop leaves in the data folder,
// and the result file "dotation-resultat.json" it reads back. The file is
// outside input: read without following a link, only from the program's own
// user, bounded and strictly.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "erreur.hpp"
#include "json.hpp"

namespace kavelo::app {

inline constexpr std::string_view kFichierDotation = "dotation.json";
inline constexpr std::string_view kFichierResultatDotation = "dotation-resultat.json";

inline constexpr std::size_t kDotationMax = 64 * 1024;
inline constexpr std::size_t kTitulaireMax = 200;
inline constexpr std::size_t kCanalMax = 2000;
inline constexpr std::size_t kServeurPacksMax = 2048;
inline constexpr std::size_t kIndicatifMax = 64;
inline constexpr std::size_t kPacksMax = 100;
inline constexpr std::size_t kIdentifiantPackMax = 64;

// What the file asks for. Blank members count as absent; `titulaire` and
// `canal` are kept as written, the others trimmed.
struct Dotation {
  std::string titulaire;
  std::string canal;
  std::string indicatif;
  std::string serveur_packs;
  std::vector<std::string> packs;
  bool mode_dedie = false;

  bool operator==(const Dotation&) const = default;
};

struct TelechargementDotation {
  std::string pack;
  std::string etat;

  bool operator==(const TelechargementDotation&) const = default;
};

struct ResultatDotation {
  std::string titulaire;
  std::optional<std::string> canal;
  std::string indicatif;
  std::optional<std::string> mode_dedie;
  std::vector<TelechargementDotation> telechargements;
  std::vector<std::string> erreurs;
  bool termine = false;

  bool operator==(const ResultatDotation&) const = default;
};

void to_json(Json& j, const TelechargementDotation& t);
void to_json(Json& j, const ResultatDotation& r);

// The record of the file's text: a key given twice, a value of the wrong
// kind or past its bound refuses it, with the reader's text.
Resultat<Dotation> lire_texte_dotation(std::string_view texte);

// What is found at the file's place.
enum class PresenceDotation { absente, fichier, autre };
// Looked at without following a link: a link or a folder is `autre`.
PresenceDotation presence_dotation(const std::filesystem::path& chemin);

// The bytes of the file, opened without following a link: refused when it is
// no regular file, belongs to another user, may be written by others, or
// holds more than kDotationMax bytes.
Resultat<std::string> lire_octets_dotation(const std::filesystem::path& chemin);

// Pretty-printed, through a temporary sibling: a reader never sees half a record.
Resultat<void> ecrire_resultat_dotation(const std::filesystem::path& donnees, const ResultatDotation& resultat);

}  // namespace kavelo::app
