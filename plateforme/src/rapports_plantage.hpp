#pragma once
// Crash reports: fatal signals and uncaught errors write a report into a
// queue folder at once; the queue is sent later, once the user's choice about
// reports is known, to the configured endpoint.

#include <atomic>
#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>

#include "erreur.hpp"
#include "json.hpp"

namespace kavelo::plateforme {

// True when the user has switched crash reports off.
extern std::atomic<bool> rapports_arretes;

struct ReglagesRapports {
  std::filesystem::path dossier_attente;
  std::string version;        // release name
  std::string environnement;  // "production"
};

// Installs the handlers of fatal signals and of uncaught errors, which write
// a report into `dossier_attente`. Reports stay queued until sent.
void installer_rapports_plantage(const ReglagesRapports& reglages);

// Writes a report for an error that ends the program (an uncaught error).
void ecrire_rapport_fatal(std::string_view message);

// The filter every report passes before it leaves: dropped while reports are
// switched off; otherwise the computer's name is removed, and in every text
// the user's home folder, login name and the computer's name become "~".
std::optional<Json> filtrer_rapport(Json evenement);

// The queued report file as the event sent to the endpoint.
Resultat<Json> lire_rapport(const std::filesystem::path& fichier, const ReglagesRapports& reglages);

// Sends every queued report through the filter to `adresse` (an HTTP(S) URL),
// removing each one the endpoint accepted; keeps at most the 20 newest.
// Gives the number sent.
Resultat<int> envoyer_rapports_en_attente(const ReglagesRapports& reglages, const std::string& adresse,
                                          std::stop_token arret = {});

// The origin (scheme, host and port) of a URL, empty when it has none.
std::string origine_url(std::string_view adresse);

}  // namespace kavelo::plateforme
