#pragma once
// Provisioning: at a start that finds "dotation.json", the file is read,
// deleted, and its steps applied in order (private channel, callsign,
// dedicated mode, packs), the result file rewritten after each.

#include <filesystem>
#include <functional>
#include <stop_token>
#include <string>

#include "dotation/fichier_dotation.hpp"
#include "erreur.hpp"

namespace kavelo::app {

class EtatParametres;
class FilsService;

// The steps other subsystems do. The channel step answers the channel's
// "<name> (<fingerprint>)"; the pack step answers the entry's final `etat`.
struct EtapesDotation {
  std::function<Resultat<std::string>(const std::string& lien)> canal_prive;
  std::function<std::string(const std::string& pack, const std::string& serveur_packs)> installer_pack;
};

// What this build can do: no private channel and no pack catalogue yet.
EtapesDotation etapes_dotation_de_base();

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
