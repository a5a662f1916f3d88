#include "notifications/crochets_natifs.hpp"

#include <mutex>
#include <system_error>
#include <thread>

namespace kavelo::app {

namespace {

std::mutex g_verrou_temoin;
TemoinNotificationsNatives g_temoin;

void temoigner(const DemandeNotificationNative* demande) {
  std::lock_guard verrou(g_verrou_temoin);
  if (g_temoin) g_temoin(demande);
}

template <class F>
void detacher(F travail) {
  try {
    std::thread(std::move(travail)).detach();
  } catch (const std::system_error&) {
    // No thread: the request is dropped, as a notification may be.
  }
}

}  // namespace

void publier_notification_native(DemandeNotificationNative demande) {
  temoigner(&demande);
}

Resultat<void> retirer_notifications_messages() {
  temoigner(nullptr);
  return {};
}

void lancer_notification_native(DemandeNotificationNative demande) {
  detacher([d = std::move(demande)]() mutable { publier_notification_native(std::move(d)); });
}

void lancer_retrait_notifications_messages() {
  detacher([] { (void)retirer_notifications_messages(); });
}

void observer_notifications_natives(TemoinNotificationsNatives temoin) {
  std::lock_guard verrou(g_verrou_temoin);
  g_temoin = std::move(temoin);
}

}  // namespace kavelo::app
