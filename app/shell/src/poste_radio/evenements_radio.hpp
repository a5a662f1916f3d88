#pragma once
// What the radio link tells the page and the system's notifications: each
// message received raises a notification request, a distress signal also
// the page event "sos-radio", and any change of the station "radio-maj",
// with the module's low-battery warning checked first.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "json.hpp"
#include "poste_radio/vue_poste.hpp"

namespace kavelo::app {

class EtatParametres;
struct Notifications;

namespace pr = moteur::poste_radio;

// The page's events, by name with their payload.
using EmetteurEvenements = std::function<void(std::string_view nom, const Json& donnees)>;

// The sender's callsign among the contacts, else "!" and its number in
// hexadecimal without leading zeros.
std::string etiquette_emetteur(const std::vector<pr::Contact>& contacts, std::uint32_t de);

// "Message radio de {}" for fewer than two unread, else the count.
std::string titre_messages_radio(std::size_t non_lus, std::string_view etiquette, bool anglais);
// The text trimmed and cut to 120 characters, or an invitation when empty.
std::string corps_message_radio(std::string_view texte, bool anglais);
// "59 min", "1 h", "2 jours"…
std::string duree_autonomie(std::uint32_t minutes, bool anglais);

// The process's memory of the module's low-battery warning.
struct AlerteBatterieModule {
  std::mutex verrou;
  bool averti = false;
  std::uint8_t palier = 0;
};
// The charge to warn about now, if any; the memory moves whether or not the
// settings then let the warning through.
std::optional<std::uint8_t> decider_alerte_batterie(AlerteBatterieModule& alerte, bool connecte,
                                                    const std::optional<pr::BatterieModule>& batterie,
                                                    std::uint8_t seuil);

class GestionnaireEvenementsRadio {
 public:
  GestionnaireEvenementsRadio(std::shared_ptr<EtatParametres> parametres,
                              std::shared_ptr<pr::EtatRadio> radio, EmetteurEvenements emettre,
                              AlerteBatterieModule& alerte);
  // A message just received, or none for a change of the station.
  void traiter_evenement_radio(const pr::MessageRadio* message);

 private:
  void notifier_message(const pr::MessageRadio& message, const Notifications& n);
  void notifier_sos(const pr::MessageRadio& message, const Notifications& n);
  void verifier_batterie(const Notifications& n);

  std::shared_ptr<EtatParametres> parametres_;
  std::shared_ptr<pr::EtatRadio> radio_;
  EmetteurEvenements emettre_;
  AlerteBatterieModule& alerte_;
};

// The process's one battery memory.
AlerteBatterieModule& alerte_batterie_module();

}  // namespace kavelo::app
