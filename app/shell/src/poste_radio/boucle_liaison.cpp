#include "poste_radio/boucle_liaison.hpp"

#include <cstdio>
#include <vector>

#include "langue.hpp"
#include "localisation/positions.hpp"
#include "maillage/protobuf.hpp"
#include "poste_radio/boucle_simulee.hpp"
#include "poste_radio/identite.hpp"
#include "poste_radio/reponse_base.hpp"
#include "reseau_local.hpp"
#include "poste_radio/stockage.hpp"
#include "poste_radio/transport_serie.hpp"
#include "texte_unicode.hpp"

namespace kavelo::app {

namespace {

using pr::CommandePoste;

constexpr std::uint64_t kFenetreRelanceMs = 60'000;

enum class Mode { Premier, Bref, Garde };

// Each journal message still waiting will not leave with this link.
void abandonner_en_attente(pr::Poste& poste) {
  for (auto& m : poste.journal_messages) {
    if (m.etat == pr::EtatMessage::EnAttente) m.etat = pr::EtatMessage::NonEmis;
  }
}

void sauver_sans_echec(const ContexteLiaison& c, const pr::Poste& poste) {
  (void)pr::stockage_messages_radio(c.dossier, poste);
}

// The group binds its address and sends its presences where the station was
// told to, or, in the loopback fallback of the tests, to the peers named.
std::optional<pr::ReseauWifi> reseau_wifi(const ContexteLiaison& c) {
  if (c.adresses_wifi) {
    const auto locale = radio::lire_adresse_socket(c.adresses_wifi->groupe);
    if (!locale) return std::nullopt;
    pr::ReseauWifi r{*locale, {}};
    for (const auto& pair : c.adresses_wifi->pairs) {
      if (auto a = radio::lire_adresse_socket(pair)) r.destinations.push_back(*a);
    }
    return r;
  }
  if (!plateforme::repli_reseau_local()) return std::nullopt;
  return pr::ReseauWifi{plateforme::adresse_service(pr::kPortWifiGroupe),
                        plateforme::destinations_diffusion(pr::kPortWifiGroupe)};
}

pr::ReglagesWifiGroupe reglages_wifi(const ContexteLiaison& c) {
  pr::ReglagesWifiGroupe r;
  r.dossier_radio = c.dossier;
  if (c.cle_groupe_wifi) {
    r.source_cle = [source = c.cle_groupe_wifi]() -> std::optional<SecretVariable> {
      auto cle = source();
      if (!cle) return std::nullopt;
      return SecretVariable(*cle);
    };
  }
  if (c.wifi_local) r.interrupteur = c.wifi_local;
  r.reseau = reseau_wifi(c);
  r.port = r.reseau ? r.reseau->adresse_locale.port : pr::kPortWifiGroupe;
  r.ouvrir_socket = [](const radio::AdresseSocket& a) -> Resultat<std::unique_ptr<radio::SocketDatagrammes>> {
    std::unique_ptr<plateforme::SocketUdp> socket;
    KAVELO_LIRE(socket, plateforme::SocketUdp::ouvrir(a));
    return std::unique_ptr<radio::SocketDatagrammes>(std::move(socket));
  };
  return r;
}

pr::ContexteBoucle contexte_boucle(ContexteLiaison& c) {
  pr::ContexteBoucle b;
  b.reglages.indicatif = c.messagerie.indicatif;
  b.reglages.prereglage = c.messagerie.prereglage;
  b.reglages.partager_position = c.messagerie.partager_position;
  b.reglages.intervalle_position_min = c.messagerie.intervalle_position_min;
  b.reglages.latitude = c.messagerie.latitude;
  b.reglages.longitude = c.messagerie.longitude;
  b.territoire_us = c.territoire_us;
  b.poste = c.poste;
  b.positions = c.positions;
  b.dossier = c.dossier;
  b.notifier = c.notifier;
  b.canal_voulu = c.canal_voulu;
  b.commandes = &*c.recepteur;
  b.horloge = c.horloge;
  b.demarre = [&c] { (void)c.rapport.envoyer(std::nullopt); };
  b.wifi = reglages_wifi(c);
  if (c.repondeur && c.reponses_base) {
    ContexteReponseBase r{c.repondeur, c.poste, c.emetteur, c.dossier, c.notifier, c.reponses_base};
    b.repondre = [r](std::uint32_t de, std::uint16_t numero, const std::string& texte) {
      lancer_reponse_base(r, de, numero, texte);
    };
  }
  return b;
}

// One attempt on a module: its transport opened, the configuration asked,
// the loop run. Nothing when the loop ended on a stop, else the error.
Resultat<void> essai_module(ContexteLiaison& c) {
  std::unique_ptr<pr::TransportModule> transport;
  if (c.port.size() >= 4 && c.port.starts_with("ble:")) {
    if (!c.connecteur_ble) {
      return echec(Erreur(
          Refus{"Le Bluetooth n'est pas disponible sur cet appareil.", "Bluetooth is not available on this device."}));
    }
    const std::string adresse(rogner_blancs(std::string_view(c.port).substr(4)));
    if (adresse.empty()) {
      return echec(Erreur(Refus{"Choisissez le module Bluetooth dans Paramètres, Messagerie.",
                                "Choose the Bluetooth module in Settings, Messages."}));
    }
    KAVELO_LIRE(transport, c.connecteur_ble(adresse));
  } else {
    KAVELO_LIRE(transport, c.ouvrir_serie ? c.ouvrir_serie(c.port) : ouvrir_module_serie(c.port));
  }
  const auto identifiant = static_cast<std::uint32_t>(c.horloge->maintenant_ms());
  KAVELO_ESSAYER(transport->ecrire_vers_module(radio::ecrire_demande_config(identifiant)));
  auto etat = pr::creer_etat_module(std::move(transport), identifiant, c.territoire_us, c.lora);
  auto boucle = contexte_boucle(c);
  return pr::boucle_poste_module(boucle, std::move(etat));
}

// Holds the commands that arrive until `attente_ms` has passed, then puts
// them back in order; false when a stop came meanwhile.
bool tenir_commandes(ContexteLiaison& c, std::uint64_t attente_ms) {
  const std::uint64_t fin = c.horloge->maintenant_ms() + attente_ms;
  std::vector<CommandePoste> tenues;
  for (;;) {
    const std::uint64_t maintenant = c.horloge->maintenant_ms();
    if (maintenant >= fin) break;
    auto recu = c.horloge->attendre_commande(*c.recepteur, fin - maintenant);
    if (recu.issue == pr::CanalPoste::Issue::Deconnecte) return false;
    if (recu.issue != pr::CanalPoste::Issue::Valeur) continue;
    if (std::holds_alternative<pr::commande::Arreter>(*recu.valeur)) return false;
    tenues.push_back(std::move(*recu.valeur));
  }
  for (auto& commande : tenues) (void)pr::envoyer_commande_poste(c.emetteur, std::move(commande));
  return true;
}

std::optional<Erreur> executer(ContexteLiaison& c) {
  if (c.port == "wifi") {
    if (!c.cle_groupe_wifi || !c.cle_groupe_wifi()) {
      return Erreur(Refus{
          "Le Wi-Fi local chiffre avec la clé du canal privé : créez ou rejoignez d'abord le canal du groupe.",
          "The local Wi-Fi encrypts with the private channel's key: create or join the group's channel first."});
    }
    // No module: the identity number is the station's node, and the airtime
    // counted for what the loop queues itself is the 10 % budget.
    auto boucle = contexte_boucle(c);
    boucle.sans_module = pr::lire_identite(c.dossier);
    auto fait = pr::boucle_poste_module(boucle, pr::creer_etat_module(nullptr, 0, false, c.lora));
    if (!fait) return std::move(fait.error());
    return std::nullopt;
  }
  if (c.port == "simulation") {
    auto ici = [positions = c.positions, manuelle = moteur::localisation::PositionManuelle{c.messagerie.latitude,
                                                                                          c.messagerie.longitude},
                horloge = c.horloge]() -> std::optional<std::pair<double, double>> {
      if (!positions) return std::nullopt;
      auto p = moteur::localisation::position_courante(*positions, manuelle, horloge->maintenant_ms());
      if (!p) return std::nullopt;
      return std::pair{p->latitude, p->longitude};
    };
    auto simulation =
        pr::preparer_simulation(c.territoire_us, c.lora, ici(), c.horloge->maintenant_ms(), c.repli_base, anglais());
    simulation.position_station = ici;
    auto boucle = contexte_boucle(c);
    auto fait = pr::boucle_poste_simulee(boucle, std::move(simulation));
    if (fait) return std::nullopt;
    return std::move(fait.error());
  }
  Mode mode = Mode::Premier;
  std::uint64_t debut_panne = 0;
  for (;;) {
    auto essai = essai_module(c);
    if (essai) return std::nullopt;
    const std::uint64_t maintenant = c.horloge->maintenant_ms();
    std::uint64_t attente = 0;
    {
      std::lock_guard verrou(c.poste->verrou);
      pr::Poste& poste = c.poste->poste;
      if (mode == Mode::Premier || poste.connecte) {
        const auto change = std::exchange(poste.canal_applique_le_ms, std::nullopt);
        const bool recent = change && (maintenant > *change ? maintenant - *change : 0) < kFenetreRelanceMs;
        const bool garde = poste.connecte && c.maintenu->load();
        if (!recent && !garde) return std::move(essai.error());
        debut_panne = maintenant;
        mode = garde ? Mode::Garde : Mode::Bref;
      }
      const std::uint64_t duree = maintenant > debut_panne ? maintenant - debut_panne : 0;
      if (mode == Mode::Bref && duree >= kFenetreRelanceMs) return std::move(essai.error());
      poste.connecte = false;
      poste.reconnexion = true;
      poste.en_attente = 0;
      if (mode == Mode::Garde) poste.erreur = refus_bilingue(essai.error());
      abandonner_en_attente(poste);
      sauver_sans_echec(c, poste);
      attente = attente_reconnexion_ms(mode == Mode::Garde, duree);
    }
    if (c.notifier) c.notifier(nullptr);
    if (!tenir_commandes(c, attente)) return std::nullopt;
  }
}

}  // namespace

std::uint64_t attente_reconnexion_ms(bool garde, std::uint64_t duree_ms) {
  if (!garde || duree_ms < 60'000) return 3'000;
  return duree_ms < 600'000 ? 15'000 : 30'000;
}

void boucle_liaison(ContexteLiaison c) {
  const auto erreur = executer(c);
  if (c.crochet) c.crochet(false);
  {
    std::lock_guard verrou(c.poste->verrou);
    pr::Poste& poste = c.poste->poste;
    poste.connecte = false;
    poste.reconnexion = false;
    poste.en_attente = 0;
    if (c.port == "simulation") pr::oublier_base_simulee(poste);
    if (erreur) {
      poste.erreur = refus_bilingue(*erreur);
      (void)c.rapport.envoyer(Erreur(*poste.erreur));
    }
    abandonner_en_attente(poste);
    sauver_sans_echec(c, poste);
  }
  if (c.notifier) c.notifier(nullptr);
  if (c.fini) c.fini->store(true);
}

}  // namespace kavelo::app
