#pragma once
// The household's notifications, computed afresh at each request: the
// preparedness rules, the operations rules and the due reminders, each marked
// with the acknowledgement or postponement stored for its key, sorted. It
// only reads: the places' check-lists are seeded by the caller beforehand,
// so that it runs on a read snapshot.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "notifications/modele.hpp"
#include "stocks/besoins.hpp"

namespace kavelo::moteur {

struct ResultatCalculNotifications {
  std::vector<NotificationCalculee> alertes;
  std::vector<EtatNotification> etats;
  std::vector<RappelNotification> rappels;
  std::optional<std::string> operation_titre;
  bool operation_active = false;
  bool foyer_renseigne = false;
};

// What the rules need beyond the database: the needs calculators, the
// reserves of the places, and today's day number (UTC).
struct ContexteCalcul {
  const CalculsBesoins& besoins;
  const ReservesRecentes& reserves;
  std::int64_t aujourdhui = 0;
};

Resultat<ResultatCalculNotifications> calculer_notifications(Base& base,
                                                             const ReglagesCalcul& reglages,
                                                             const ContexteCalcul& contexte);

}  // namespace kavelo::moteur
