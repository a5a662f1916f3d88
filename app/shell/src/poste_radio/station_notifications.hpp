#pragma once
// The radio station as the notifications read it: its state, its last
// messages and the shared objects, converted to the notifications' records.

#include <memory>

#include "notifications/etat_notifications.hpp"
#include "poste_radio/etat_radio.hpp"

namespace kavelo::app {

class StationRadioNotifications : public StationNotifications {
 public:
  explicit StationRadioNotifications(std::shared_ptr<moteur::poste_radio::EtatRadio> radio)
      : radio_(std::move(radio)) {}
  InstantaneRadio etat_transports_radio() const override;
  std::vector<MessageRadio> derniers_messages_radio(std::size_t limite) const override;
  std::vector<ObjetRadio> objets_radio_actuels() const override;

 private:
  std::shared_ptr<moteur::poste_radio::EtatRadio> radio_;
};

// Plugs the station into the notifications for the rest of the process.
void brancher_poste_radio_notifications(std::shared_ptr<moteur::poste_radio::EtatRadio> radio);

}  // namespace kavelo::app
