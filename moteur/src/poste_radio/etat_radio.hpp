#pragma once
// The shared radio state of the process: the radio folder, the station record
// under its own lock, and the flags the link and the page read. Built from the
// radio folder at start-up, and brought up to date with the files after an
// unlock or a wipe without replacing the live station.

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "maillage/canal.hpp"
#include "poste_radio/commande_poste.hpp"
#include "poste_radio/objets_gardes.hpp"
#include "poste_radio/positions.hpp"
#include "poste_radio/poste.hpp"
#include "poste_radio/reponses_base.hpp"
#include "poste_radio/transport_module.hpp"

namespace kavelo::moteur::poste_radio {

// The station record and the lock that guards it.
struct PosteVerrouille {
  std::mutex verrou;
  Poste poste;
};

// A running connection: the sending end of its command channel and its
// link thread. The link runs while the handle is there and its thread has not
// ended; a thread that ended by itself is joined when its handle goes.
struct LiaisonPoste {
  CanalPoste::Emetteur emetteur;
  std::thread fil;
  std::shared_ptr<std::atomic<bool>> fini = std::make_shared<std::atomic<bool>>(false);

  LiaisonPoste() = default;
  LiaisonPoste(LiaisonPoste&&) noexcept = default;
  LiaisonPoste& operator=(LiaisonPoste&& autre) noexcept {
    if (this != &autre) {
      joindre();
      emetteur = std::move(autre.emetteur);
      fil = std::move(autre.fil);
      fini = std::move(autre.fini);
    }
    return *this;
  }
  ~LiaisonPoste() { joindre(); }
  bool en_cours() const { return fil.joinable() && !fini->load(); }

 private:
  // Only an ended thread is joined here: a running one is stopped first by
  // whoever takes the handle out (arreter_poste_radio).
  void joindre() {
    if (fil.joinable() && fini->load()) fil.join();
    if (fil.joinable()) fil.detach();
  }
};

// Where the local Wi-Fi group of the station lives, when it is not the
// default: the group's socket address and the peers to send to, as
// "address:port" texts.
struct AdressesWifiLocal {
  std::string groupe;
  std::vector<std::string> pairs;
};

// The four operations other parts of the program install in the radio
// state; empty at load, copied by each connection.
using ConnecteurBle =
    std::function<Resultat<std::unique_ptr<TransportModule>>(const std::string& adresse)>;
using FournisseurCleWifi = std::function<std::optional<kavelo::radio::Octets>()>;
using FournisseurCanalVoulu = std::function<std::optional<kavelo::radio::CanalMaillage>()>;
using CrochetConnexion = std::function<void(bool)>;

struct OperationsRadio {
  ConnecteurBle connecteur_ble;
  FournisseurCleWifi cle_groupe_wifi;
  FournisseurCanalVoulu canal_voulu;
  CrochetConnexion crochet_connexion;
  // What a base station answers questions with; a station set up as a base
  // answers only once it is installed.
  ServiceReponseRadio repondeur;
};

struct EtatRadio {
  std::filesystem::path dossier;  // <data>/radio
  // Held by a whole connection (and by a stop): one at a time.
  std::mutex verrou_connexion;
  // Set by the program's exit under the connection lock: no link starts after.
  bool arrete = false;
  // Taken before the station record's lock; guards the running link, once
  // there is one.
  std::mutex verrou_liaison;
  std::optional<LiaisonPoste> liaison;
  std::shared_ptr<PosteVerrouille> poste = std::make_shared<PosteVerrouille>();
  // The objects' listing kept between calls, checked against the record.
  std::shared_ptr<ObjetsRadioGardes> objets_gardes = std::make_shared<ObjetsRadioGardes>();
  // The station's own node number (identite.json).
  std::uint32_t noeud = 0;
  // The application's two location handles, kept as they were handed over:
  // the positions the station may broadcast, and the GPS reader's slot.
  std::shared_ptr<EtatPositions> positions;
  std::shared_ptr<LecteurGps> lecteur_gps;
  // The local Wi-Fi switch, set by its page command.
  std::shared_ptr<std::atomic<bool>> wifi_local = std::make_shared<std::atomic<bool>>(false);
  // The local Wi-Fi group's addresses, when they are not the default ones
  // (port 48868 to every terminal of the network).
  std::optional<AdressesWifiLocal> adresses_wifi;
  // The station is to be kept connected (the marker `poste-maintenu`).
  std::shared_ptr<std::atomic<bool>> maintenu = std::make_shared<std::atomic<bool>>(false);

  // The household's territory is the United States: the wider airtime
  // budget and the 915 MHz region.
  std::mutex verrou_territoire;
  bool territoire_us = false;

  std::mutex verrou_operations;
  OperationsRadio operations;

  // The answers a base is building, joined at exit after the link stops.
  std::shared_ptr<FileReponsesBase> reponses_base = std::make_shared<FileReponsesBase>();

  // The start-up thread that reconnects a station left connected; owned
  // here so that the exit stops and joins it.
  std::jthread maintien;

  // Whether a link is running, under the link lock.
  bool liaison_en_cours() {
    std::lock_guard verrou(verrou_liaison);
    return liaison && liaison->en_cours();
  }
};

// Reads the identity, the journal, the node table and the objects of
// `<donnees>/radio`, and keeps the two location handles unchanged. Never
// fails: what cannot be read is left out.
std::unique_ptr<EtatRadio> charger_stockage_radio(const std::filesystem::path& donnees,
                                                  std::shared_ptr<EtatPositions> positions,
                                                  std::shared_ptr<LecteurGps> lecteur_gps);

enum class Rechargement { Deverrouillage, Effacement };

// Takes the journal, node table and objects from the files into the live
// record. After an unlock, the messages journaled while the vault was locked
// (ids the files do not hold) are kept after the files' journal and saved.
void recharger_poste(EtatRadio& etat, const std::filesystem::path& donnees, Rechargement raison);

}  // namespace kavelo::moteur::poste_radio
