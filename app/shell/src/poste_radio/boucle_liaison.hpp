#pragma once
// The radio link thread of one connection: it picks the transport from the
// port text, opens it, runs the station loop, and for a module that drops
// decides whether and when to try again, holding the commands that arrive
// meanwhile; at its end it records the outcome and tells the page.

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "file/file_envoi.hpp"
#include "parametres/parametres.hpp"
#include "poste_radio/boucle_module.hpp"
#include "poste_radio/boucle_simulee.hpp"
#include "poste_radio/etat_radio.hpp"

namespace kavelo::app {

namespace pr = moteur::poste_radio;

// Opens a module on a serial port (the real line, or a test's stand-in).
using OuvreurSerie =
    std::function<Resultat<std::unique_ptr<pr::TransportModule>>(const std::string& port)>;

// Everything the link thread owns for one connection.
struct ContexteLiaison {
  Messagerie messagerie;
  pr::CanalPoste::Emetteur emetteur;  // to put back the commands held during a wait
  std::filesystem::path dossier;
  std::optional<pr::AdressesWifiLocal> adresses_wifi;
  pr::NotificateurPoste notifier;
  std::shared_ptr<pr::PosteVerrouille> poste;
  std::shared_ptr<pr::EtatPositions> positions;
  std::shared_ptr<pr::LecteurGps> lecteur_gps;
  std::shared_ptr<std::atomic<bool>> wifi_local;
  std::shared_ptr<std::atomic<bool>> maintenu;
  pr::FournisseurCleWifi cle_groupe_wifi;
  pr::FournisseurCanalVoulu canal_voulu;
  bool territoire_us = false;
  std::optional<pr::CanalPoste::Recepteur> recepteur;
  pr::CanalReponse::Emetteur rapport;  // the start report: nothing, or the error
  std::string port;
  radio::ParametresLora lora;
  pr::ConnecteurBle connecteur_ble;
  pr::CrochetConnexion crochet;
  // Raised as the thread ends, so that its handle knows without waiting.
  std::shared_ptr<std::atomic<bool>> fini;
  pr::HorlogePoste* horloge = &pr::horloge_systeme();
  OuvreurSerie ouvrir_serie;
  // Given when the station is a base and an answering service is installed.
  pr::ServiceReponseRadio repondeur;
  std::shared_ptr<pr::FileReponsesBase> reponses_base;
  // Where the simulated base sits while the station knows no position of
  // its own: the household's place, or a town of its territory.
  std::pair<double, double> repli_base{pr::kLatitudeBaseSimulee, pr::kLongitudeBaseSimulee};
};

// The thread's body; returns once the connection is over.
void boucle_liaison(ContexteLiaison contexte);

// The wait before the next attempt after `duree_ms` of outage.
std::uint64_t attente_reconnexion_ms(bool garde, std::uint64_t duree_ms);

}  // namespace kavelo::app
