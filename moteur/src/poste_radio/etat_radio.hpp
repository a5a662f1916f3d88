#pragma once
// The shared radio state of the process: the radio folder, the station record
// under its own lock, and the flags the link and the page read. Built from the
// radio folder at start-up, and brought up to date with the files after an
// unlock or a wipe without replacing the live station.

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "poste_radio/positions.hpp"
#include "poste_radio/poste.hpp"

namespace kavelo::moteur::poste_radio {

// The station record and the lock that guards it.
struct PosteVerrouille {
  std::mutex verrou;
  Poste poste;
};

struct EtatRadio {
  std::filesystem::path dossier;  // <data>/radio
  // Taken before the station record's lock; guards the running link, once
  // there is one.
  std::mutex verrou_liaison;
  std::shared_ptr<PosteVerrouille> poste = std::make_shared<PosteVerrouille>();
  // The station's own node number (identite.json).
  std::uint32_t noeud = 0;
  // The application's two location handles, kept as they were handed over:
  // the positions the station may broadcast, and the GPS reader's slot.
  std::shared_ptr<EtatPositions> positions;
  std::shared_ptr<LecteurGps> lecteur_gps;
  // The local Wi-Fi switch, set by its page command.
  std::shared_ptr<std::atomic<bool>> wifi_local = std::make_shared<std::atomic<bool>>(false);
  // The group address given at connection ("address:port"); 48868 when none.
  std::optional<std::string> adresse_groupe;
  // The station is to be kept connected (the marker `poste-maintenu`).
  std::shared_ptr<std::atomic<bool>> maintenu = std::make_shared<std::atomic<bool>>(false);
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
