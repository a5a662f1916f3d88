#pragma once
// The assistant's shared state: the opened library with its servers behind
// the assistant lock, the moment of the last use, and the tier asked for in
// the device settings. The idle watchdog closes the library once the
// assistant has not been used for a while; every stop goes through
// `arreter_moteur_assistant`. Lock order: assistant, last use, tier.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "assistant/serveur_llama.hpp"
#include "noyau/chemins.hpp"
#include "passages_wikipedia/passages.hpp"
#include "parametres/parametres_appareil.hpp"

namespace kavelo::app {

struct EtatItineraires;

// The library's own parts, defined by the library opening.
struct IndexBibliotheque;
struct VecteursPassages;
struct DonneesMedicaments;

// The opened library. Its parts are released in this order (fermer_assistant).
struct EtatBibliotheque {
  std::shared_ptr<IndexBibliotheque> index;
  std::shared_ptr<VecteursPassages> vecteurs_passages;
  std::optional<ServeurLlama> serveur_vecteurs;
  std::optional<ServeurLlama> serveur_reclassement;
  std::optional<ServeurLlama> serveur_discussion;
  std::string modele_discussion;
  std::shared_ptr<DonneesMedicaments> medicaments;
  std::vector<moteur::ArchiveAssistant> archives;
  PalierAssistant palier = PalierAssistant::complet;
};

using Instant = std::chrono::steady_clock::time_point;

// What the status reads of the opened library, without waiting for its lock.
struct ApercuBibliotheque {
  bool actif = false;
  PalierAssistant palier = PalierAssistant::complet;
  std::string modele;
};

struct EtatAssistant {
  EtatAssistant(Chemins chemins, std::optional<std::uint64_t> memoire);
  EtatAssistant(const EtatAssistant&) = delete;
  EtatAssistant& operator=(const EtatAssistant&) = delete;
  // The last release closes what is still open.
  ~EtatAssistant();

  const Chemins chemins_donnees;
  const std::optional<std::uint64_t> memoire_installee;  // bytes; none when unknown

  std::mutex verrou_assistant;  // held for a whole model call or opening
  std::optional<EtatBibliotheque> bibliotheque_ouverte;

  mutable std::mutex verrou_utilisation;
  Instant derniere_utilisation;

  mutable std::mutex verrou_palier;
  std::optional<PalierAssistant> palier_choisi;  // none: automatic

  void noter_utilisation();
  Instant lire_derniere_utilisation() const;
  std::optional<PalierAssistant> lire_palier() const;

  // Copies the opened library's tier and model for the status; called with
  // the assistant lock held whenever the slot changes.
  void publier_bibliotheque();
  ApercuBibliotheque lire_apercu() const;

 private:
  mutable std::mutex verrou_apercu_;
  ApercuBibliotheque apercu_;
};

// Puts an opened library in the slot; the caller holds the assistant lock.
void installer_bibliotheque(EtatAssistant& etat, EtatBibliotheque bibliotheque);

// The installed memory as the system tells it.
std::optional<std::uint64_t> memoire_installee();

// Releases an opened library taken out of its slot: index, passage vectors,
// then the servers in the order embeddings, reranking, chat, then the rest.
void fermer_assistant(std::optional<EtatBibliotheque> bibliotheque);

// Waits for the assistant lock, takes the library out and closes it.
void arreter_moteur_assistant(EtatAssistant& etat);

// The device settings' hand-over: stores a changed tier at once, and stops
// the running engine on the blocking pool, so that a save never waits for an
// answer in progress. The new tier applies from the next opening.
void changer_palier_ia(const std::shared_ptr<EtatAssistant>& etat,
                       std::optional<PalierAssistant> palier);
ChangementPalier passage_palier(std::weak_ptr<EtatAssistant> etat);

// The idle time after which the servers stop: 300 s, or with power saving
// `veille_ia_min` minutes (0 counts as 1), at most 300 s.
std::chrono::seconds limite_inactivite(bool economie, std::uint32_t veille_ia_min);

// The watchdog's limit now: `limite` when given, else the one the device's
// power saving sets.
std::chrono::seconds limite_surveillance(const EtatAppareil* appareil,
                                         std::optional<std::chrono::seconds> limite);

// One tick of the watchdog: closes the library when idle longer than the
// limit and nobody holds the assistant lock. `limite` overrides the computed one.
void verifier_inactivite(const EtatAppareil* appareil, EtatAssistant& assistant,
                         std::optional<std::chrono::seconds> limite = std::nullopt);

struct ReglagesSurveillance {
  std::chrono::milliseconds tic{30'000};
  std::optional<std::chrono::seconds> limite;  // tests only
};

// The idle watchdog's thread, stopped at exit after the services. With the
// same limit it stops the routing service once unused that long.
class SurveillanceAssistant {
 public:
  SurveillanceAssistant(std::shared_ptr<const EtatAppareil> appareil,
                        std::shared_ptr<EtatAssistant> assistant, ReglagesSurveillance reglages = {},
                        std::shared_ptr<EtatItineraires> itineraires = nullptr);
  ~SurveillanceAssistant() { arreter(); }
  void arreter();
  // Whether its thread started: the system may have refused it.
  [[nodiscard]] Resultat<void> demarrage() const;

 private:
  std::jthread fil_;
  std::optional<Erreur> refus_;
};

}  // namespace kavelo::app
