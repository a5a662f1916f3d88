#pragma once
// Provisioning: at a start that finds "dotation.json", the file is read,
// deleted, and its steps applied in order (private channel, callsign,
// dedicated mode, packs), the result file rewritten after each.

#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>

#include "dotation/fichier_dotation.hpp"
#include "erreur.hpp"

namespace kavelo::plateforme {
class Coquille;
class RegistreEtats;
}  // namespace kavelo::plateforme

namespace kavelo::app {

class EtatParametres;
class FilsService;

// The steps other subsystems do. The channel step answers the channel's
// "<name> (<fingerprint>)"; `pack_installe` tells a pack already installed;
// the pack step answers the entry's final `etat`, or none when the program
// stopped meanwhile (the entry then stays "en cours").
struct EtapesDotation {
  std::function<Resultat<std::string>(const std::string& lien)> canal_prive;
  std::function<bool(const std::string& pack)> pack_installe;
  std::function<std::optional<std::string>(const std::string& pack, const std::string& serveur_packs)>
      installer_pack;
};

// The steps as the subsystems do them, over their registered states: the
// link made the private channel through the private channel's own path (any
// band), each pack downloaded and installed as the packs page does it.
// `application` hears the station's change ("radio-maj") and each pack's
// progress.
EtapesDotation etapes_dotation(plateforme::RegistreEtats& etats, plateforme::Coquille* application);

// Applies `dotation`, writing the result after the settings steps, after
// each pack's entry and outcome, and once done.
void appliquer_dotation(EtatParametres& parametres, const Dotation& dotation, const std::filesystem::path& donnees,
                        const EtapesDotation& etapes, std::stop_token arret = {});

// The thread's body: reads and deletes the file, then applies it, or writes
// the one failure. Nothing reaches the error stream.
void lire_dotation(EtatParametres& parametres, const std::filesystem::path& donnees, const EtapesDotation& etapes,
                   std::stop_token arret = {});

// The set-up's step: starts lire_dotation on a service thread only when the
// data folder holds a regular "dotation.json"; a link there starts nothing
// and is named on the error stream.
void lancer_dotation(FilsService& fils, std::shared_ptr<EtatParametres> parametres,
                     const std::filesystem::path& donnees, EtapesDotation etapes);

}  // namespace kavelo::app
