#pragma once
// What the page is told of backups and of how far personal data lie in
// encrypted form: counts and file checks only, nothing written.

#include <cstdint>
#include <filesystem>

namespace kavelo::moteur {

struct ComptesDocuments {
  std::uint64_t documents = 0;  // the registry left out
  std::uint64_t octets = 0;
};
ComptesDocuments compter_documents_personnels(const std::filesystem::path& donnees);

// Every file directly in `dossier` (sub-folders not looked into; "._*" and
// "*.provisoire" left out; "*.chiffrement" taken without that ending) is in
// encrypted form with no "<name>.chiffrement" left beside it. True for an
// empty or missing folder.
bool verifier_marqueurs_chiffrement(const std::filesystem::path& dossier);

// The household database file exists, is not empty and is not plain SQLite.
bool foyer_chiffre(const std::filesystem::path& donnees);

// The registry is in encrypted form (the common index holds no personal
// document while the library does not exist).
bool documents_chiffres(const std::filesystem::path& donnees);

// The radio files of the data directory and the shared transfers list, then
// the recordings folder.
bool radio_chiffree(const std::filesystem::path& donnees);

// No parametres.json.clair beside the settings and the personal part in
// encrypted form.
bool fichiers_parametres_chiffres(const std::filesystem::path& donnees);

}  // namespace kavelo::moteur
