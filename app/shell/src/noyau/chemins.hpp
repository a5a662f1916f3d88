#pragma once
// Where the data live: the data root and the data directory, chosen once at
// start-up and kept as the shared state `Chemins`.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kavelo::app {

struct Chemins {
  std::filesystem::path racine;
  std::filesystem::path donnees;
};

// What the choice reads of the process, given apart so that it can be tested.
struct Environnement {
  std::function<std::optional<std::string>(const char*)> variable;
  std::optional<std::filesystem::path> dossier_programme;  // none when unknown
  std::filesystem::path racine_depot;                       // the build's repository root
  std::filesystem::path dossier_temporaire;
};

Environnement environnement_du_processus();

struct ChoixChemins {
  Chemins chemins;
  // True for an installed copy: no TEMBRA_RACINE and no data beside the program.
  bool installe = false;
};

// The data root (created, then made canonical when possible) and the data directory.
ChoixChemins choisir_chemins(const Environnement& env);

// The program's folder when it holds a directory `donnees` (a portable copy).
std::optional<std::filesystem::path> trouver_dossier_portable(
    const std::optional<std::filesystem::path>& dossier_programme);

// A helper program `nom` under `<racine>/outils`, else under the `outils`
// folder beside the program: the first that exists and is not a directory.
std::optional<std::filesystem::path> trouver_outil(const std::filesystem::path& racine,
                                                   const std::optional<std::filesystem::path>& dossier_programme,
                                                   std::string_view nom);

}  // namespace kavelo::app
