#pragma once
// The update state of the program itself: the record the page sees
// (`EtatVersion`), the last verified announcement, and the downloaded
// release, under one lock; the check, the download and the installation
// that move it, and the periodic check's loop.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "erreur.hpp"
#include "json.hpp"
#include "versions/ordinateur/publication_ordinateur.hpp"

namespace kavelo::app::versions {

inline constexpr std::string_view kEvenementVersionOrdinateur = "kavelo-version-ordinateur";
inline Refus refus_aucune_version_a_telecharger() {
  return {"Aucune nouvelle version à télécharger.", "No new version to download."};
}
inline Refus refus_aucune_version_telechargee() {
  return {"Aucune nouvelle version téléchargée.", "No new version downloaded."};
}

struct EtatVersion {
  std::string etat;
  std::uint64_t fait = 0;
  std::optional<Refus> message;  // in both languages: read in the page's
  std::uint64_t total = 0;
  std::uint64_t verifie_le_ms = 0;
  std::optional<std::string> version;
};

// The record with its keys in alphabetical order.
Json json_etat_version(const EtatVersion& e);

struct Ordinateur {
  Ordinateur(bool verification_auto, ConfigurationMiseAJour configuration);

  const bool verification_auto;
  const ConfigurationMiseAJour configuration;
  // The event to the page; the services' stop before an installation; the
  // restart once a release is staged. Set before any command runs.
  std::function<void(const Json&)> emettre;
  std::function<void()> avant_installation;
  std::function<void()> redemarrer;
  std::function<std::chrono::system_clock::time_point()> horloge = [] { return std::chrono::system_clock::now(); };

  std::mutex verrou;
  EtatVersion etat;
  std::optional<AnnonceVersion> annonce;
  std::shared_ptr<const PaquetVersion> paquet_telecharge;
  // The newest version a check of this run verified: an older one served
  // afterwards is a replay, and fails the check.
  std::optional<std::string> plus_recente_vue;
};

// The record as it stands, under the lock.
Json lire_etat_version(Ordinateur& o);

// One check; true on success (a skipped check too).
bool verifier_mise_a_jour(Ordinateur& o);

// The download task: its outcome lands in the record.
void telecharger_version(const std::shared_ptr<Ordinateur>& o, AnnonceVersion annonce);

// The installation: staging, then the services' stop; the failure's text.
Resultat<void> installer_version(const std::shared_ptr<Ordinateur>& o, const AnnonceVersion& annonce,
                                 const std::shared_ptr<const PaquetVersion>& paquet);

// The shared routine of the four commands: the record, or an error text.
// `telecharger` starts the download through `lancer` and does not wait;
// `installer` waits for the installation and, when it succeeded, calls
// `redemarrer` and answers nothing (none).
using Lanceur = std::function<void(std::function<void()>)>;
std::optional<Resultat<Json>> commande_version(const std::shared_ptr<Ordinateur>& o, std::string_view nom,
                                               const Lanceur& lancer);

// The periodic check: the first at the first wake-up 30 s or more after
// the start, then 6 hours after a success and 10 minutes after a failure,
// on the wall clock, waking every 60 s. Never returns; `tours`, when given,
// ends it after that many wake-ups (for tests).
using Horloge = std::function<std::chrono::system_clock::time_point()>;
using Sommeil = std::function<void(std::chrono::seconds)>;
void boucle_verification_versions(const std::shared_ptr<Ordinateur>& o, const Horloge& horloge,
                                  const Sommeil& dormir, std::optional<std::uint64_t> tours = std::nullopt);

}  // namespace kavelo::app::versions
