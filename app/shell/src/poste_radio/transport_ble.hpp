#pragma once
// The mesh module over Bluetooth LE: each ToRadio written bare in one GATT
// write (512 bytes at most), one FromRadio per read, the module's
// notifications and the connection check behind the poll.

#include <memory>

#include "bluetooth/bureau.hpp"
#include "poste_radio/etat_radio.hpp"
#include "poste_radio/transport_module.hpp"

namespace kavelo::app {

inline constexpr std::size_t kTailleMaxToRadio = 512;

class TransportBle : public moteur::poste_radio::TransportModule {
 public:
  explicit TransportBle(std::unique_ptr<bluetooth::LiaisonBluetooth> liaison) : liaison_(std::move(liaison)) {}
  Resultat<void> ecrire_vers_module(radio::VueOctets message) override;
  Resultat<std::optional<radio::Octets>> lire_depuis_module() override;
  Resultat<bool> sonder_module() override;

 private:
  std::unique_ptr<bluetooth::LiaisonBluetooth> liaison_;
};

// The radio station's connector slot, over the plug-in's connector.
moteur::poste_radio::ConnecteurBle connecteur_radio_ble(bluetooth::ConnecteurBluetooth connecteur);

}  // namespace kavelo::app
