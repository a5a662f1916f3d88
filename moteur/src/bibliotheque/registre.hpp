#pragma once
// The document registries: CSV files listing the library's documents with
// their bibliographic and licensing data. The common one comes with the
// library content and is only read; the personal one lists the household's
// own documents and is written encrypted with the vault key.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "erreur.hpp"
#include "secret.hpp"

namespace kavelo::moteur {

struct Source {
  std::string id;
  std::string titre;
  std::string domaine;
  std::string langue;
  std::string editeur;
  std::string edition;
  std::string licence;
  std::string conditions;
  std::string redistribuable;
  std::string url;
  std::string date_verification;
  std::string fichier;
  std::string remarques;

  bool operator==(const Source&) const = default;
};

// The rows of a registry's CSV text: a header row naming the columns (any
// order, other names ignored, `fichier` optional), then one row per record.
Resultat<std::vector<Source>> lire_registre_csv(std::string_view contenu);
// The CSV text the writer produces: empty for no rows.
std::string ecrire_registre_csv(const std::vector<Source>& sources);

Resultat<std::vector<Source>> lire_registre_commun(const std::filesystem::path& chemin);

// Empty when the file does not exist; an encrypted file needs the key.
Resultat<std::vector<Source>> lire_registre_personnel(const std::filesystem::path& donnees,
                                                      const Cle32* cle_coffre);
// Replaces the whole file; encrypted when a key is given.
Resultat<void> ecrire_registre_personnel(const std::filesystem::path& donnees,
                                         const std::vector<Source>& sources,
                                         const Cle32* cle_coffre);

// The first four-digit number from 1900 to 2099 standing alone in the text.
std::optional<std::int32_t> extraire_annee(std::string_view texte);

}  // namespace kavelo::moteur
