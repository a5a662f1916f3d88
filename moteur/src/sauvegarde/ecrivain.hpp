#pragma once
// The backup writer: the household database copied under a fresh transport
// key, the personal files and, on request, the personal documents, streamed
// through one AES-256-GCM message into exports/ of the data root.

#include <filesystem>
#include <string>

#include "base/etat_foyer.hpp"
#include "erreur.hpp"
#include "secret.hpp"

namespace kavelo::moteur {

struct SauvegardeEcrite {
  std::filesystem::path chemin;
  std::uint64_t octets = 0;
  std::string cree_le;
};

// Seconds spent in each stage, for the benchmark.
struct TempsSauvegarde {
  double derivation = 0;
  double copie_base = 0;
  double ecriture = 0;
};

struct DemandeSauvegarde {
  std::filesystem::path racine;   // exports/ is made here
  std::filesystem::path donnees;  // the protected data directory
  TexteSecret phrase;  // wiped when the request ends
  bool documents = false;
  // The key derivation's cost; the tests may lower it.
  std::uint32_t memoire_kib = 65536;
  std::uint32_t passes = 3;
};

Resultat<SauvegardeEcrite> ecrire_sauvegarde(EtatFoyer& foyer, const DemandeSauvegarde& demande,
                                             TempsSauvegarde* temps = nullptr);

}  // namespace kavelo::moteur
