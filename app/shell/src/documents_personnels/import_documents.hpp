#pragma once
// Adding and deleting the household's own documents: one at a time behind
// the import lock, each import with an embeddings server of its own. The
// wipe stops the running work and waits for it before it removes files.

#include <sys/types.h>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <stop_token>

#include "assistant/etat_assistant.hpp"
#include "assistant/serveur_llama.hpp"
#include "bibliotheque/registre.hpp"
#include "commandes/requete.hpp"
#include "erreur.hpp"
#include "source_octets.hpp"

namespace kavelo::app {

inline constexpr std::uint16_t kPortImport = 8098;

// The import's embeddings server: context and batches of 8192 tokens, and a
// single slot.
ReglagesServeur reglages_serveur_import();

struct EtatImportDocuments {
  EtatImportDocuments(std::filesystem::path racine, std::filesystem::path donnees,
                      std::shared_ptr<EtatAssistant> assistant)
      : racine(std::move(racine)), donnees(std::move(donnees)), assistant(std::move(assistant)) {}

  const std::filesystem::path racine;
  const std::filesystem::path donnees;
  const std::shared_ptr<EtatAssistant> assistant;
  std::mutex verrou;  // held by one import or deletion; only ever tried

  // A fresh stop token for the work that has just taken the lock.
  std::stop_token nouvel_arret();
  // The running import's server, killed by a stop.
  void noter_serveur(pid_t pid);
  // Asks the running work to stop, kills its server, then waits for the
  // import lock and for a running move.
  void arreter_travaux();

  // The background move: a call while one runs asks for one more pass.
  bool commencer_deplacement();  // false: one runs, it will pass again
  bool finir_deplacement();      // true: pass again
  bool deplacement_en_cours() const;

 private:
  mutable std::mutex garde_;
  std::condition_variable fin_deplacement_;
  std::stop_source arret_;
  pid_t serveur_ = -1;
  bool deplacement_ = false;
  bool encore_ = false;
};

void emettre_progression_import(std::string_view etape, std::uint64_t fait, std::uint64_t total);

// The opened assistant library attaches the personal index again and
// reloads its vectors and archive list; nothing when it is not open.
Resultat<void> recharger_index_assistant(EtatAssistant& assistant);

// The upload body read from where the transport keeps it; the span form
// reads one held in memory.
Resultat<moteur::Source> ajouter_document_bloquant(const std::shared_ptr<EtatImportDocuments>& etat,
                                                   const SourceOctets& corps);
Resultat<moteur::Source> ajouter_document_bloquant(const std::shared_ptr<EtatImportDocuments>& etat,
                                                   std::span<const std::uint8_t> corps);
Resultat<void> supprimer_document_bloquant(std::string_view id,
                                           const std::shared_ptr<EtatImportDocuments>& etat);

void ajouter_document(RequetePage requete);
void supprimer_document(RequetePage requete);

}  // namespace kavelo::app
