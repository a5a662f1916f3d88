#pragma once
// Notification settings: which notices the notification service may raise and
// when. Held inside the settings record; none of them is personal.

#include <cstdint>
#include <string>

#include "json.hpp"
#include "lecture_json.hpp"

namespace kavelo::app {

struct NotificationsPreparation {
  bool actives = true;
  std::uint16_t seuil_peremption_jours = 30;
  std::uint16_t seuil_papiers_jours = 60;
  bool sacs_et_energie = true;
  bool cave = true;
  std::uint16_t sauvegarde_jours = 30;  // 0: no backup reminder
  bool heures_calmes = true;
  std::string calme_debut = "22:00";
  std::string calme_fin = "07:00";

  bool operator==(const NotificationsPreparation&) const = default;
};

struct NotificationsOperations {
  bool actives = true;
  bool sos_prioritaire = true;
  bool messages_radio = true;
  bool signalements_danger = true;
  bool liaison_radio = true;
  std::uint16_t autonomie_critique_jours = 3;
  std::uint32_t point_situation_min = 120;  // 0: no status-update reminder
  std::uint32_t silence_contact_min = 60;   // 0: contacts never count as silent
  bool batterie_faible = true;
  std::uint8_t seuil_batterie_module = 20;  // percent; 0: never reported

  bool operator==(const NotificationsOperations&) const = default;
};

struct Notifications {
  bool actives = true;
  bool notifications_systeme = true;
  bool mode_discret = false;
  bool son = true;
  bool vibrations = true;
  NotificationsPreparation preparation;
  NotificationsOperations operations;

  bool operator==(const Notifications&) const = default;
};

NotificationsPreparation preparation_par_defaut();

void to_json(Json& j, const NotificationsPreparation& n);
void to_json(Json& j, const NotificationsOperations& n);
void to_json(Json& j, const Notifications& n);

// The same member names for the settings file and the page.
lecture::Lu<void> lire(const Json& v, NotificationsPreparation& n);
lecture::Lu<void> lire(const Json& v, NotificationsOperations& n);
lecture::Lu<void> lire(const Json& v, Notifications& n);

}  // namespace kavelo::app
