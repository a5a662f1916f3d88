#pragma once
// What the personal-data wipe does to files: trees removed with every plain
// file of at most 64 MiB overwritten with zeros first, the vault files, and
// the mark that says a wipe is under way, so that one cut short (power loss,
// kill) is finished at the next start rather than left half done.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "erreur.hpp"

namespace kavelo::moteur {

// Where a warning stands in the wipe's answer, whatever step wrote it.
enum class RangAvertissement : int {
  Marque = 0,
  Coffre = 1,          // the key: credential store, coffre.cle, vault files
  CleStockage = 2,     // the vault files deleted again
  IndexDocuments = 3,  // personal documents in the common index
  Arborescence = 4,    // the tree removal, in path order
  FermetureBase = 5,
  NouvelleBase = 6,
  CanalPrive = 7,
  Verrou = 8,
  Parametres = 9,
};

struct BilanEffacement {
  std::uint64_t fichiers = 0;           // files deleted by the tree removal
  std::uint64_t documents_retires = 0;  // personal documents removed from the common index

  void avertir(RangAvertissement rang, std::string texte);
  // The warnings in the answer's order (by rank, then as written).
  std::vector<std::string> avertissements() const;

 private:
  std::vector<std::pair<RangAvertissement, std::string>> avertissements_;
};

// Removes a file or a folder tree; links are deleted, never followed. With
// `racine`, a folder is emptied and kept. Each deletion that fails is one
// warning "<path> : <error>"; every other file still goes.
void effacer_arborescence(const std::filesystem::path& chemin, bool racine, BilanEffacement& bilan);

// coffre.json, coffre.cle and their temporary files, deleted securely, in
// that order; the first failure stops and is given.
Resultat<void> effacer_fichiers_coffre(const std::filesystem::path& dossier);

// The mark lies in the data directory, outside every path the wipe removes.
inline constexpr std::string_view kMarqueEffacement = "effacement-en-cours";
// Written and flushed with its folder before the key is destroyed.
Resultat<void> poser_marque_effacement(const std::filesystem::path& donnees);
bool marque_effacement_presente(const std::filesystem::path& donnees);
void retirer_marque_effacement(const std::filesystem::path& donnees);

}  // namespace kavelo::moteur
