#pragma once
// The road from a notification to the operating system's own: whether it goes
// out (settings, quiet hours, distress signals), on which channel, with which
// texts. On the desktop the hand-over only checks that the application is
// set up and discards it: notifications show inside the page only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "commandes/requete.hpp"
#include "json.hpp"
#include "notifications/modele.hpp"
#include "parametres/parametres_notifications.hpp"

namespace kavelo::app {

inline constexpr std::string_view kCanalCritique = "kavelo_critique";
inline constexpr std::string_view kCanalOperations = "kavelo_operations";
inline constexpr std::string_view kCanalPreparation = "kavelo_preparation";

// "HH:MM" as minutes of the day: blanks around ignored, one optional "+"
// before each part, hours below 24 and minutes below 60; none otherwise.
std::optional<std::uint16_t> lire_heure_minutes(std::string_view texte);

// Whether `minute` (0 to 1439) lies in the quiet hours; the window runs over
// midnight when its start is after its end; equal or unreadable bounds never.
bool dans_heures_calmes(const NotificationsPreparation& preparation, std::uint16_t minute);
// The same at the current minute of the machine's local time.
bool dans_heures_calmes(const NotificationsPreparation& preparation);
// The current minute of the day, local time.
std::uint16_t minute_locale();

// The title and body to show: the given ones, or in discreet mode a generic
// pair (in French whatever the language) naming nothing of the content.
std::pair<std::string, std::string> choisir_textes_notification(bool operations,
                                                                 bool non_critique,
                                                                 std::string_view titre,
                                                                 std::string_view corps,
                                                                 bool discret);

struct NotificationSysteme {
  std::string id;
  std::string canal;
  std::string titre;
  std::string corps;
  std::string priorite;
  std::optional<std::string> page;
};

struct DemandePublication {
  std::string id;
  moteur::ModeNotification mode = moteur::ModeNotification::Preparation;
  moteur::PrioriteNotification priorite = moteur::PrioriteNotification::Info;
  std::string titre;
  std::string corps;
  std::optional<std::string> page;
  bool est_sos = false;
};
void from_json(const Json& json, DemandePublication& demande);

// The notification handed over for a request, or none when the settings or
// the quiet hours keep it back.
std::optional<NotificationSysteme> decider_publication(const DemandePublication& demande,
                                                       const Notifications& reglages,
                                                       bool heures_calmes);
// The channel of a notification of that mode and priority.
std::string_view canal_notification(moteur::ModeNotification mode,
                                    moteur::PrioriteNotification priorite, bool est_sos);
// The test notification of a mode: only discreet mode counts.
NotificationSysteme notification_de_test(moteur::ModeNotification mode, std::string_view titre,
                                         std::string_view corps, bool discret);

// The hand-over: nothing reaches the operating system here.
Resultat<void> poster_notification_systeme(const NotificationSysteme& notification);

void lancer_permission_notifications(RequetePage requete);
void lancer_demander_permission_notifications(RequetePage requete);
void lancer_publier_notification_systeme(RequetePage requete);
void lancer_tester_notification(RequetePage requete);

}  // namespace kavelo::app
