#include "poste_radio/transport_ble.hpp"

#include <string>

namespace kavelo::app {

Resultat<void> TransportBle::ecrire_vers_module(radio::VueOctets message) {
  if (message.size() > kTailleMaxToRadio) {
    const std::string n = std::to_string(message.size());
    return echec(Erreur(Refus{"message de " + n + " octets, trop long pour le module",
                              "message of " + n + " bytes, too long for the module"}));
  }
  return liaison_->ecrire_trame(std::span<const std::uint8_t>(message.data(), message.size()));
}

Resultat<std::optional<radio::Octets>> TransportBle::lire_depuis_module() {
  std::vector<std::uint8_t> lu;
  KAVELO_LIRE(lu, liaison_->lire_trame());
  if (lu.empty()) return std::optional<radio::Octets>();
  return std::optional<radio::Octets>(std::move(lu));
}

Resultat<bool> TransportBle::sonder_module() { return liaison_->verifier_liaison(); }

moteur::poste_radio::ConnecteurBle connecteur_radio_ble(bluetooth::ConnecteurBluetooth connecteur) {
  return [connecteur = std::move(connecteur)](
             const std::string& identifiant) -> Resultat<std::unique_ptr<moteur::poste_radio::TransportModule>> {
    std::unique_ptr<bluetooth::LiaisonBluetooth> liaison;
    KAVELO_LIRE(liaison, connecteur(identifiant));
    return std::unique_ptr<moteur::poste_radio::TransportModule>(std::make_unique<TransportBle>(std::move(liaison)));
  };
}

}  // namespace kavelo::app
