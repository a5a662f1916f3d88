#pragma once
// Where a package file may go: only under the data folder (`donnees/…`) or
// the tools folder (`outils/…`) of a storage place, never over the
// household's personal data or the system's own state files.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "erreur.hpp"

namespace kavelo::moteur::packs {

// A storage place: a root folder (which holds `outils/`) and its data folder.
struct PlaceStockage {
  std::filesystem::path racine;
  std::filesystem::path donnees;
};

// The installation's own journal, in the data folder of the place.
inline constexpr std::string_view kNomJournalInstallation = "installation-en-cours.json";

// The manifest path's components, `/` and `\` both separating, empty and `.`
// components after the first dropped; the refusal "chemin refusé dans le
// manifeste : <c>" for a leading separator, a drive prefix, `..`, a leading
// `.`, or a control character or bytes that are not UTF-8 anywhere.
Resultat<std::vector<std::string>> composants_chemin_paquet(std::string_view chemin);

// The destination of a manifest path in the place, or the refusal text.
Resultat<std::filesystem::path> verifier_chemin_paquet(const PlaceStockage& place, std::string_view chemin);

// True when the manifest path's lower-cased text begins with `outils`.
bool chemin_sous_outils(std::string_view chemin);

}  // namespace kavelo::moteur::packs
