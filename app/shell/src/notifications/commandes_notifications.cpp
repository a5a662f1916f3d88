#include "notifications/commandes_notifications.hpp"

#include <thread>
#include <utility>

#include "commandes/arguments.hpp"
#include "commandes/arguments_stricts.hpp"
#include "commandes/reponses.hpp"
#include "noyau/chemins.hpp"
#include "noyau/etats.hpp"
#include "notifications/etat_notifications.hpp"
#include "notifications/magasin.hpp"
#include "parametres/parametres.hpp"

namespace kavelo::app {

using moteur::AcquittementNotification;
using moteur::Base;
using moteur::EtatFoyer;
using moteur::RappelNotification;

namespace {

// Emitted once the household lock is released; a failure to emit changes
// nothing to the answer.
void annoncer_changement() {
  if (plateforme::Coquille* application = poignee_application()) {
    application->evenements().emettre("notifications-maj", Json(nullptr));
  }
}

void repondre_et_annoncer(RequetePage& requete, const Resultat<void>& fait) {
  if (!fait) return rejeter(requete, fait.error());
  annoncer_changement();
  repondre_null(requete);
}

}  // namespace

void etat_notifications(RequetePage requete) {
  auto* foyer = etat_commande<EtatFoyer>(requete, "foyer");
  if (foyer == nullptr) return;
  auto* parametres = etat_commande<EtatParametres>(requete, "parametres");
  if (parametres == nullptr) return;
  auto* chemins = etat_commande<Chemins>(requete, "chemins");
  if (chemins == nullptr) return;
  auto etat = calculer_etat_notifications(*foyer, *parametres, chemins->donnees);
  if (!etat) return rejeter(requete, etat.error());
  requete.canal.succes_json(ecrire_etat_notifications(*etat));
}

void acquitter_notification(RequetePage requete, EtatFoyer& foyer) {
  auto item = lire_argument<AcquittementNotification>(requete, "item");
  if (!item) return rejeter(requete, item.error());
  repondre_et_annoncer(requete, foyer.ecrire([&](Base& b) {
    return moteur::enregistrer_acquittement(b, *item);
  }));
}

void acquitter_toutes_notifications(RequetePage requete, EtatFoyer& foyer) {
  auto items = lire_argument<std::vector<AcquittementNotification>>(requete, "items");
  if (!items) return rejeter(requete, items.error());
  repondre_et_annoncer(requete, foyer.ecrire([&](Base& b) -> Resultat<void> {
    for (const AcquittementNotification& item : *items) {
      KAVELO_ESSAYER(moteur::enregistrer_acquittement(b, item));
    }
    return {};
  }));
}

void reporter_notification(RequetePage requete) {
  auto item = lire_argument<AcquittementNotification>(requete, "item");
  if (!item) return rejeter(requete, item.error());
  auto minutes = lire_argument_strict<std::int64_t>(requete, "minutes");
  if (!minutes) return rejeter(requete, minutes.error());
  auto* foyer = etat_commande<EtatFoyer>(requete, "foyer");
  if (foyer == nullptr) return;
  auto* parametres = etat_commande<EtatParametres>(requete, "parametres");
  if (parametres == nullptr) return;
  auto reporte = foyer->ecrire([&](Base& b) {
    return moteur::reporter_notification(b, *item, *minutes);
  });
  if (!reporte) return rejeter(requete, reporte.error());
  const Notifications reglages = copier_parametres(*parametres).notifications;
  if (reglages.actives && reglages.notifications_systeme) {
    // What a platform able to show a notification later would receive; the
    // desktop hands nothing over, so the thread ends at once.
    const bool operations = item->mode == moteur::ModeNotification::Operations;
    auto [titre, corps] = choisir_textes_notification(
        operations, item->priorite != moteur::PrioriteNotification::Critique, item->titre,
        item->detail, reglages.mode_discret);
    NotificationSysteme differee{item->cle,
                                 std::string(canal_notification(item->mode, item->priorite, false)),
                                 std::move(titre), std::move(corps),
                                 std::string(moteur::mot_priorite(item->priorite)), std::nullopt};
    std::thread([n = std::move(differee)] { (void)n; }).detach();
  }
  annoncer_changement();
  repondre_null(requete);
}

void journal_notifications(RequetePage requete, EtatFoyer& foyer) {
  auto limite = lire_argument_strict<std::uint64_t>(requete, "limite");
  if (!limite) return rejeter(requete, limite.error());
  auto lignes = foyer.lire([&](Base& b) { return moteur::lire_journal_notifications(b, *limite); });
  if (!lignes) return rejeter(requete, lignes.error());
  repondre_json(requete, *lignes);
}

void effacer_journal_notifications(RequetePage requete, EtatFoyer& foyer) {
  repondre_et_annoncer(requete, foyer.ecrire([](Base& b) {
    return moteur::effacer_journal_notifications(b);
  }));
}

void rappels_notifications(RequetePage requete, EtatFoyer& foyer) {
  auto rappels = foyer.lire([](Base& b) { return moteur::lister_rappels(b); });
  if (!rappels) return rejeter(requete, rappels.error());
  repondre_json(requete, moteur::json_rappels(*rappels));
}

void enregistrer_rappel_notification(RequetePage requete) {
  auto rappel = lire_argument<RappelNotification>(requete, "rappel");
  if (!rappel) return rejeter(requete, rappel.error());
  auto* foyer = etat_commande<EtatFoyer>(requete, "foyer");
  if (foyer == nullptr) return;
  auto* parametres = etat_commande<EtatParametres>(requete, "parametres");
  if (parametres == nullptr) return;
  auto id = foyer->ecrire([&](Base& b) { return moteur::enregistrer_rappel(b, *rappel); });
  if (!id) return rejeter(requete, id.error());
  lancer_rappels_systeme(*foyer, *parametres);
  annoncer_changement();
  repondre_entier(requete, id);
}

void supprimer_rappel_notification(RequetePage requete, EtatFoyer& foyer) {
  auto id = lire_argument_strict<std::int64_t>(requete, "id");
  if (!id) return rejeter(requete, id.error());
  repondre_et_annoncer(requete, foyer.ecrire([&](Base& b) { return moteur::supprimer_rappel(b, *id); }));
}

void basculer_rappel_notification(RequetePage requete) {
  auto id = lire_argument_strict<std::int64_t>(requete, "id");
  if (!id) return rejeter(requete, id.error());
  auto actif = lire_argument_strict<bool>(requete, "actif");
  if (!actif) return rejeter(requete, actif.error());
  auto* foyer = etat_commande<EtatFoyer>(requete, "foyer");
  if (foyer == nullptr) return;
  auto* parametres = etat_commande<EtatParametres>(requete, "parametres");
  if (parametres == nullptr) return;
  auto fait = foyer->ecrire([&](Base& b) { return moteur::basculer_rappel(b, *id, *actif); });
  if (!fait) return rejeter(requete, fait.error());
  if (*actif) lancer_rappels_systeme(*foyer, *parametres);
  annoncer_changement();
  repondre_null(requete);
}

void valider_rappel_notification(RequetePage requete) {
  auto id = lire_argument_strict<std::int64_t>(requete, "id");
  if (!id) return rejeter(requete, id.error());
  auto* foyer = etat_commande<EtatFoyer>(requete, "foyer");
  if (foyer == nullptr) return;
  auto* parametres = etat_commande<EtatParametres>(requete, "parametres");
  if (parametres == nullptr) return;
  auto fait = foyer->ecrire([&](Base& b) { return moteur::valider_rappel(b, *id); });
  if (!fait) return rejeter(requete, fait.error());
  lancer_rappels_systeme(*foyer, *parametres);
  annoncer_changement();
  repondre_null(requete);
}

void synchroniser_rappels_systeme(RequetePage requete) {
  auto* foyer = etat_commande<EtatFoyer>(requete, "foyer");
  if (foyer == nullptr) return;
  auto* parametres = etat_commande<EtatParametres>(requete, "parametres");
  if (parametres == nullptr) return;
  lancer_rappels_systeme(*foyer, *parametres);
  repondre_null(requete);
}

std::vector<RappelNotification> selectionner_rappels_systeme(
    const std::vector<RappelNotification>& rappels) {
  std::vector<RappelNotification> choisis;
  for (const RappelNotification& r : rappels) {
    if (choisis.size() >= 24) break;
    if (r.actif && r.dans_s >= 1 && r.dans_s <= 31'536'000) choisis.push_back(r);
  }
  return choisis;
}

std::vector<NotificationSysteme> preparer_rappels_systeme(
    const std::vector<RappelNotification>& rappels, bool discret) {
  std::vector<NotificationSysteme> prets;
  for (const RappelNotification& r : rappels) {
    auto [titre, corps] = choisir_textes_notification(
        r.mode == moteur::ModeNotification::Operations,
        r.priorite != moteur::PrioriteNotification::Critique, r.titre, r.detail, discret);
    prets.push_back({"rappel-" + std::to_string(r.id.value_or(0)), "", std::move(titre),
                     std::move(corps), "", std::nullopt});
  }
  return prets;
}

bool lancer_rappels_systeme(EtatFoyer& foyer, EtatParametres& parametres) {
  const Notifications reglages = copier_parametres(parametres).notifications;
  if (!reglages.actives || !reglages.notifications_systeme) return false;
  auto rappels = foyer.lire([](Base& b) { return moteur::lister_rappels(b); });
  if (!rappels) return false;
  std::thread([choisis = selectionner_rappels_systeme(*rappels), discret = reglages.mode_discret] {
    for (const NotificationSysteme& n : preparer_rappels_systeme(choisis, discret)) {
      (void)poster_notification_systeme(n);
    }
  }).detach();
  return true;
}

}  // namespace kavelo::app
