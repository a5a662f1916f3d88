#pragma once
// The loader of personal documents: each time the vault key becomes
// available (start-up without a code, unlock, restore) a background run
// moves the household's documents out of the common index and encrypts the
// personal files in place, reporting in the vault's `migration` record.

#include <filesystem>
#include <memory>

#include "coffre/coffre.hpp"
#include "secret.hpp"

namespace kavelo::app {

struct EtatImportDocuments;

struct TravailDeplacement {
  std::filesystem::path racine;
  std::filesystem::path donnees;
  std::shared_ptr<Coffre> coffre;
  std::shared_ptr<EtatImportDocuments> import;
  Cle32 cle;
};

// One run's documents phase, received-files phase and end.
void deplacer_documents_personnels(const TravailDeplacement& travail);

// Marks the record running and starts the run on a thread of its own; a
// call during a run makes the running one pass again instead. A thread the
// system refuses is the failure, and the record says it.
Resultat<void> charger_documents_personnels();

}  // namespace kavelo::app
