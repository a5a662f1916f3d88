#pragma once
// The three notification tables: the reminders, the state of each computed
// notification's key (acknowledged, postponed) and the journal of what the
// household did. The caller holds the household database for the call.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "json.hpp"
#include "notifications/modele.hpp"

namespace kavelo::moteur {

// The journal keeps its newest lines only.
inline constexpr std::int64_t kLignesJournalNotifications = 200;

// Every reminder with its seconds left, active first, then by due time and
// id. A row whose due time SQLite cannot read is left out (it stays stored):
// one unreadable row from a linked device must not hide every other.
Resultat<std::vector<RappelNotification>> lister_rappels(Base& base);

// Checks, normalises and stores one reminder; its id.
Resultat<std::int64_t> enregistrer_rappel(Base& base, const RappelNotification& rappel);

// One journal line ("acquittee" or "reportee"), then the journal trimmed.
Resultat<void> journaliser_notification(Base& base, ModeNotification mode,
                                        PrioriteNotification priorite, std::string_view categorie,
                                        std::string_view cle, std::string_view titre,
                                        std::string_view detail, std::string_view statut);

// The key acknowledged now under the item's fingerprint, then journaled.
Resultat<void> enregistrer_acquittement(Base& base, const AcquittementNotification& item);

// The key postponed by `minutes` (clamped to 5..43200) under the item's
// fingerprint, its acknowledgement cleared, then journaled. The clamped minutes.
Resultat<std::int64_t> reporter_notification(Base& base, const AcquittementNotification& item,
                                             std::int64_t minutes);

Resultat<std::int64_t> supprimer_etat_notification(Base& base, std::string_view cle);

// Every stored state; a postponement whose end has passed reads as none.
Resultat<std::vector<EtatNotification>> lire_etats_notifications(Base& base);

// The row readers of those two reads, over a prepared statement that selects
// the same columns: a NULL, a number or a blob where text is due, or text
// that is not UTF-8, fails the whole read.
Resultat<std::vector<EtatNotification>> lire_etats_notifications(Requete& requete);
Resultat<Json> lire_entrees_journal_notifications(Requete& requete);

// The newest journal lines, `limite` clamped to 1..200, as the page reads them.
Resultat<Json> lire_journal_notifications(Base& base, std::uint64_t limite);
Resultat<void> effacer_journal_notifications(Base& base);

// The reminder commands' work.
Resultat<void> supprimer_rappel(Base& base, std::int64_t id);
Resultat<void> basculer_rappel(Base& base, std::int64_t id, bool actif);
// A one-off reminder is switched off; a recurring one moves to its first due
// time strictly after now. Its state is deleted and the validation journaled.
Resultat<void> valider_rappel(Base& base, std::int64_t id);

// The date modifier of one recurrence step ("+2 days"); none for a one-off.
std::optional<std::string> pas_recurrence(RecurrenceRappel recurrence, std::int64_t intervalle);

}  // namespace kavelo::moteur
