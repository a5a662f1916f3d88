#pragma once
// The two hand-overs of a notification to the operating system: showing one,
// and withdrawing the radio message notifications. The desktop program has
// no native notification centre: both accept their input and release it.
// Each runs on a detached thread of its own, started here.

#include <functional>
#include <optional>
#include <string>

#include "erreur.hpp"

namespace kavelo::app {

struct DemandeNotificationNative {
  std::string titre;
  std::string corps;
  // The ordinary form names its channel; a distress signal carries its tag
  // ("sos-" and the journal id) and is always a critical alert.
  std::optional<std::string> canal;
  bool ordinaire = true;
  std::optional<std::string> etiquette;
};

void publier_notification_native(DemandeNotificationNative demande);
Resultat<void> retirer_notifications_messages();

// Starts the hook on a new detached thread; a thread that cannot start drops
// the request.
void lancer_notification_native(DemandeNotificationNative demande);
void lancer_retrait_notifications_messages();

// What the hooks were handed, for the tests: a request, or none for a
// withdrawal. Empty in the program.
using TemoinNotificationsNatives = std::function<void(const DemandeNotificationNative*)>;
void observer_notifications_natives(TemoinNotificationsNatives temoin);

}  // namespace kavelo::app
