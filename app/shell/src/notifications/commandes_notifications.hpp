#pragma once
// The page's commands on notifications (state, acknowledgements,
// postponements, journal) and on the household's reminders, with the
// reminder pass that follows each change.

#include <vector>

#include "base/etat_foyer.hpp"
#include "commandes/requete.hpp"
#include "notifications/modele.hpp"
#include "notifications/systeme.hpp"

namespace kavelo::app {

class EtatParametres;

void etat_notifications(RequetePage requete);
void acquitter_notification(RequetePage requete, moteur::EtatFoyer& foyer);
void acquitter_toutes_notifications(RequetePage requete, moteur::EtatFoyer& foyer);
void reporter_notification(RequetePage requete);
void journal_notifications(RequetePage requete, moteur::EtatFoyer& foyer);
void effacer_journal_notifications(RequetePage requete, moteur::EtatFoyer& foyer);

void rappels_notifications(RequetePage requete, moteur::EtatFoyer& foyer);
void enregistrer_rappel_notification(RequetePage requete);
void supprimer_rappel_notification(RequetePage requete, moteur::EtatFoyer& foyer);
void basculer_rappel_notification(RequetePage requete);
void valider_rappel_notification(RequetePage requete);
void synchroniser_rappels_systeme(RequetePage requete);

// The active reminders due from one second to a year ahead, the first 24.
std::vector<moteur::RappelNotification> selectionner_rappels_systeme(
    const std::vector<moteur::RappelNotification>& rappels);
// What the operating system would be handed for each.
std::vector<NotificationSysteme> preparer_rappels_systeme(
    const std::vector<moteur::RappelNotification>& rappels, bool discret);
// One pass over the reminders, on a thread of its own; nothing is reported.
// Gives whether the pass was started (the settings may switch it off).
bool lancer_rappels_systeme(moteur::EtatFoyer& foyer, EtatParametres& parametres);

}  // namespace kavelo::app
