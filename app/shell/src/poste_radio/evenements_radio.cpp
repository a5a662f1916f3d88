#include "poste_radio/evenements_radio.hpp"

#include <cstdio>

#include "langue.hpp"
#include "notifications/crochets_natifs.hpp"
#include "notifications/systeme.hpp"
#include "parametres/parametres.hpp"
#include "poste_radio/stockage.hpp"
#include "texte_unicode.hpp"

namespace kavelo::app {

namespace {

constexpr std::size_t kDerniersMessages = 200;
constexpr std::size_t kCorpsMessage = 120;

std::string premiers_caracteres(std::string_view texte, std::size_t n) {
  std::size_t i = 0;
  std::size_t vus = 0;
  while (i < texte.size() && vus < n) {
    const auto c = caractere_a(texte, i);
    i += c ? c->longueur : 1;  // a stray byte counts as one character
    ++vus;
  }
  return std::string(texte.substr(0, i));
}

bool blanc_seulement(std::string_view texte) {
  return rogner_blancs(texte).empty();
}

}  // namespace

std::string etiquette_emetteur(const std::vector<pr::Contact>& contacts, std::uint32_t de) {
  for (const auto& c : contacts) {
    if (c.noeud != de) continue;
    if (!c.indicatif.empty()) return c.indicatif;
    break;
  }
  char texte[16];
  std::snprintf(texte, sizeof texte, "!%x", de);
  return texte;
}

std::string titre_messages_radio(std::size_t non_lus, std::string_view etiquette, bool anglais) {
  if (non_lus < 2) {
    return (anglais ? "Radio message from " : "Message radio de ") + std::string(etiquette);
  }
  return anglais ? std::to_string(non_lus) + " unread radio messages (latest: " + std::string(etiquette) + ")"
                 : std::to_string(non_lus) + " messages radio non lus (dernier : " + std::string(etiquette) +
                       ")";
}

std::string corps_message_radio(std::string_view texte, bool anglais) {
  const std::string_view rogne = rogner_blancs(texte);
  if (rogne.empty()) return anglais ? "Open group messages." : "Ouvrez la messagerie du groupe.";
  return premiers_caracteres(rogne, kCorpsMessage);
}

std::string duree_autonomie(std::uint32_t m, bool anglais) {
  if (m < 60) return std::to_string(m) + " min";
  if (m < 2'880) return std::to_string((m + 30) / 60) + " h";
  return std::to_string((m + 720) / 1440) + (anglais ? " days" : " jours");
}

std::optional<std::uint8_t> decider_alerte_batterie(AlerteBatterieModule& alerte, bool connecte,
                                                    const std::optional<pr::BatterieModule>& b,
                                                    std::uint8_t seuil) {
  const bool faible = connecte && b && b->charge && !b->secteur && seuil != 0 && *b->charge <= seuil;
  std::lock_guard verrou(alerte.verrou);
  if (!faible) {
    alerte.averti = false;
    return std::nullopt;
  }
  const std::uint8_t palier = static_cast<std::uint8_t>(*b->charge - *b->charge % 5);
  if (alerte.averti && palier >= alerte.palier) return std::nullopt;
  alerte.averti = true;
  alerte.palier = palier;
  return *b->charge;
}

AlerteBatterieModule& alerte_batterie_module() {
  static AlerteBatterieModule alerte;
  return alerte;
}

GestionnaireEvenementsRadio::GestionnaireEvenementsRadio(std::shared_ptr<EtatParametres> parametres,
                                                         std::shared_ptr<pr::EtatRadio> radio,
                                                         EmetteurEvenements emettre,
                                                         AlerteBatterieModule& alerte)
    : parametres_(std::move(parametres)),
      radio_(std::move(radio)),
      emettre_(std::move(emettre)),
      alerte_(alerte) {}

void GestionnaireEvenementsRadio::traiter_evenement_radio(const pr::MessageRadio* message) {
  const Notifications n = copier_parametres(*parametres_).notifications;
  if (message == nullptr) {
    verifier_batterie(n);
    emettre_("radio-maj", Json(nullptr));
  } else if (message->genre == "sos") {
    notifier_sos(*message, n);
  } else {
    notifier_message(*message, n);
  }
}

void GestionnaireEvenementsRadio::notifier_message(const pr::MessageRadio& m, const Notifications& n) {
  if (!n.actives || !n.notifications_systeme || !n.operations.actives || !n.operations.messages_radio ||
      dans_heures_calmes(n.preparation)) {
    return;
  }
  std::size_t non_lus = 0;
  for (const auto& r : pr::derniers_messages_radio(*radio_->poste, kDerniersMessages)) {
    if (r.etat == pr::EtatMessage::Recu && !r.lu && r.genre != "sos") ++non_lus;
  }
  const bool en = anglais();
  const std::string etiquette = etiquette_emetteur(pr::etat_transports_radio(*radio_).contacts, m.de);
  // A status is kept under its French label; a text is the sender's own.
  const std::string texte = m.genre == "statut" ? std::string(radio::libelle_statut_affiche(m.texte, en)) : m.texte;
  auto [titre, corps] = choisir_textes_notification(true, true, titre_messages_radio(non_lus, etiquette, en),
                                                    corps_message_radio(texte, en), n.mode_discret);
  lancer_notification_native({std::move(titre), std::move(corps), std::string(kCanalOperations), true, {}});
}

void GestionnaireEvenementsRadio::notifier_sos(const pr::MessageRadio& m, const Notifications& n) {
  if (n.actives && n.notifications_systeme && n.operations.actives && n.operations.sos_prioritaire) {
    const std::string etiquette = etiquette_emetteur(pr::etat_transports_radio(*radio_).contacts, m.de);
    const std::string corps = !blanc_seulement(m.texte) ? std::string(radio::libelle_statut_affiche(m.texte, anglais()))
                              : anglais()                ? "Distress signal received by radio."
                                                         : "Signal de détresse reçu par radio.";
    auto [titre, texte] = choisir_textes_notification(true, false, "SOS · " + etiquette, corps, n.mode_discret);
    lancer_notification_native(
        {std::move(titre), std::move(texte), std::nullopt, false, "sos-" + std::to_string(m.id)});
  }
  std::string vue;
  pr::ecrire_message_radio_page_json(m, vue);
  try {
    emettre_("sos-radio", Json::parse(vue));
  } catch (...) {
    // An event that cannot be written or sent is dropped.
  }
}

void GestionnaireEvenementsRadio::verifier_batterie(const Notifications& n) {
  bool connecte = false;
  std::optional<pr::BatterieModule> batterie;
  {
    std::lock_guard verrou(radio_->poste->verrou);
    connecte = radio_->poste->poste.connecte;
    batterie = radio_->poste->poste.batterie_module;
  }
  const auto charge = decider_alerte_batterie(alerte_, connecte, batterie, n.operations.seuil_batterie_module);
  if (!charge) return;
  if (!n.actives || !n.notifications_systeme || !n.operations.actives) return;
  const bool critique = *charge < 11;
  if (!critique && dans_heures_calmes(n.preparation)) return;
  const bool en = anglais();
  std::string estimation;
  if (batterie->autonomie_min) {
    const std::string d = duree_autonomie(*batterie->autonomie_min, en);
    estimation = en ? "About " + d + " left at the current rate. " : "Encore environ " + d + " au rythme actuel. ";
  }
  const std::string titre = en ? "Radio module battery: " + std::to_string(*charge) + "%"
                               : "Batterie du module radio : " + std::to_string(*charge) + " %";
  const std::string corps =
      estimation + (en ? "Charge the LoRa module or swap its battery: once flat, it can no longer send "
                         "messages or SOS."
                       : "Rechargez le module LoRa ou changez sa batterie : à plat, il ne transmet plus ni "
                         "messages ni SOS.");
  auto [t, c] = choisir_textes_notification(true, !critique, titre, corps, n.mode_discret);
  lancer_notification_native(
      {std::move(t), std::move(c), std::string(critique ? kCanalCritique : kCanalOperations), !critique, {}});
}

}  // namespace kavelo::app
