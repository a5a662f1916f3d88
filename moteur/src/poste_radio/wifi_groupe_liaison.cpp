#include "poste_radio/wifi_groupe_liaison.hpp"

#include <variant>

namespace kavelo::moteur::poste_radio {

namespace {

MessageRadio* message_a_suivre(Poste& poste, std::optional<std::uint64_t> id) {
  if (!id) return nullptr;
  for (MessageRadio& m : poste.journal_messages) {
    if (m.id == *id && m.etat != EtatMessage::Lu) return &m;
  }
  return nullptr;
}

void marquer(MessageRadio* m, EtatMessage etat, std::optional<std::string_view> erreur) {
  if (m == nullptr) return;
  m->etat = etat;
  m->erreur = erreur ? std::optional<std::string>(std::string(*erreur)) : std::nullopt;
}

// Whether a broadcast that went over the group must also go by radio: some
// terminal of this system that the node table knows is not on the group now.
bool radio_encore_utile(const GroupeWifi& groupe, const Poste& poste, const ContenuRadio& contenu,
                        std::uint64_t t) {
  if (std::holds_alternative<contenu::Sos>(contenu)) return true;
  const auto& pairs = groupe.pairs();
  if (pairs.empty()) return true;
  bool terminal = false;
  for (const auto& [noeud, contact] : poste.noeuds) {
    if (!contact.tembra || (poste.noeud && *poste.noeud == noeud)) continue;
    terminal = true;
    const auto pair = pairs.find(noeud);
    if (pair == pairs.end() || !present_wifi(pair->second.vu_le_ms, t)) return true;
  }
  return !terminal;
}

std::string texte_ip(const radio::AdresseIp& ip) {
  return radio::texte_adresse_ip(ip);
}

bool memes_terminaux(const std::vector<TerminalWifi>& a, const std::vector<TerminalWifi>& b, bool avec_heure) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const TerminalWifi& x = a[i];
    const TerminalWifi& y = b[i];
    if (x.noeud != y.noeud || x.port != y.port || x.a_jour != y.a_jour || x.indicatif != y.indicatif ||
        x.adresse != y.adresse || (avec_heure && x.vu_le_ms != y.vu_le_ms)) {
      return false;
    }
  }
  return true;
}

}  // namespace

const std::map<std::uint32_t, PairWifi>& GroupeWifiSession::pairs() const {
  pairs_.clear();
  if (!etat_.session) return pairs_;
  const SessionWifiGroupe& s = *etat_.session;
  for (const auto& [noeud, p] : s.pairs_inscrits) {
    PairWifi& vu = pairs_[noeud];
    vu.indicatif = p.nom;
    vu.adresse = texte_ip(p.adresse.ip);
    vu.port = p.adresse.port;
    vu.vu_le_ms = p.inscrit_le_ms;
    vu.a_jour = s.sommaire && s.sommaire->first == p.objets && s.sommaire->second == p.messages;
  }
  return pairs_;
}

Resultat<GroupeWifi::Envoye> GroupeWifiSession::envoyer_trame_wifi_groupe(std::uint32_t destinataire,
                                                                         const ContenuRadio& contenu, bool accuse,
                                                                         std::uint64_t maintenant_ms) {
  if (!etat_.session) return echec(Erreur("pas de session Wi-Fi du groupe"));
  std::optional<std::uint32_t> numero;
  KAVELO_LIRE(numero, poste_radio::envoyer_trame_wifi_groupe(*etat_.session, destinataire, contenu, accuse,
                                                             maintenant_ms));
  return Envoye{numero.has_value(), numero.value_or(0)};
}

std::unique_ptr<LiaisonWifiGroupe> creer_liaison_wifi_groupe(ReglagesWifiGroupe r, bool module_radio) {
  auto l = std::make_unique<LiaisonWifiGroupe>();
  l->etat.dossier_radio = std::move(r.dossier_radio);
  l->etat.source_cle = std::move(r.source_cle);
  l->etat.reseau = std::move(r.reseau);
  l->etat.ouvrir_socket = std::move(r.ouvrir_socket);
  l->etat.alea = std::move(r.alea);
  l->etat.module_radio = module_radio;
  l->interrupteur = r.interrupteur ? r.interrupteur : std::make_shared<std::atomic<bool>>(false);
  l->etat.wifi_local = module_radio ? l->interrupteur : std::make_shared<std::atomic<bool>>(true);
  l->port = r.port;
  l->module_radio = module_radio;
  return l;
}

void liberer_liaison_wifi_groupe(LiaisonWifiGroupe& l) {
  fermer_session_wifi_groupe(l.etat.session);
  l.etat.livraisons_en_attente.clear();
  l.etat.a_reacheminer.clear();
}

bool acheminer_par_wifi(GroupeWifi* groupe, std::map<std::uint32_t, LivraisonEnAttente>& remises,
                        bool module_radio, Poste& poste, std::optional<std::uint64_t> id_journal,
                        std::uint32_t destinataire, const ContenuRadio& contenu, std::uint64_t t) {
  MessageRadio* message = message_a_suivre(poste, id_journal);
  if (groupe == nullptr || !groupe->session_ouverte()) {
    if (!module_radio) marquer(message, EtatMessage::NonEmis, kWifiHorsService);
    return module_radio;
  }
  if (destinataire == kTousLesNoeuds) {
    (void)groupe->envoyer_trame_wifi_groupe(kTousLesNoeuds, contenu, false, t);
    if (module_radio && radio_encore_utile(*groupe, poste, contenu, t)) return true;
    marquer(message, EtatMessage::Emis, std::nullopt);
    if (const auto* objet = std::get_if<contenu::Objet>(&contenu)) {
      if (auto s = poste.suivi_objets.find(objet->objet.cle); s != poste.suivi_objets.end()) {
        s->second.a_diffuser = false;
      }
    }
    return false;
  }
  const auto& pairs = groupe->pairs();
  const auto pair = pairs.find(destinataire);
  if (pair != pairs.end() && present_wifi(pair->second.vu_le_ms, t)) {
    auto envoi = groupe->envoyer_trame_wifi_groupe(destinataire, contenu, id_journal.has_value(), t);
    if (envoi) {
      if (!envoi->accuse_attendu) return false;
      remises.insert_or_assign(envoi->sequence,
                               LivraisonEnAttente{true, *id_journal, destinataire, contenu});
      marquer(message, EtatMessage::Emis, std::nullopt);
      return false;
    }
  }
  if (!module_radio) marquer(message, EtatMessage::NonRemis, kHorsPorteeWifi);
  return module_radio;
}

bool acheminer_par_wifi(LiaisonWifiGroupe& l, Poste& poste, std::optional<std::uint64_t> id_journal,
                        std::uint32_t destinataire, const ContenuRadio& contenu, std::uint64_t t) {
  return acheminer_par_wifi(l.etat.session ? &l.groupe : nullptr, l.etat.livraisons_en_attente, l.module_radio,
                            poste, id_journal, destinataire, contenu, t);
}

bool maj_vue_wifi(const LiaisonWifiGroupe* l, Poste& poste, bool actif, std::uint16_t port, std::uint64_t t,
                  bool* sensible) {
  VueWifiLocal vue;
  vue.actif = actif;
  vue.port = port;
  vue.en_service = l != nullptr;
  if (l != nullptr) {
    const EtatWifiGroupe& e = l->etat;
    vue.groupe = e.session.has_value();
    if (e.session && e.session->derniere_erreur) {
      vue.erreur = e.session->derniere_erreur;
    } else {
      vue.erreur = e.erreur_ouverture;
    }
    if (e.session) {
      const SessionWifiGroupe& s = *e.session;
      for (const auto& [noeud, p] : s.pairs_inscrits) {
        // Heard last: its presence, or any datagram of its current salt since.
        std::uint64_t vu = p.inscrit_le_ms;
        if (const auto sel = s.sessions_pairs.find(p.sel); sel != s.sessions_pairs.end()) {
          vu = std::max(vu, sel->second.entendu_le_ms);
        }
        if (!present_wifi(vu, t)) continue;
        TerminalWifi terminal;
        terminal.noeud = noeud;
        terminal.indicatif = p.nom;
        terminal.adresse = texte_ip(p.adresse.ip);
        terminal.port = p.adresse.port;
        terminal.vu_le_ms = vu;
        terminal.a_jour = s.sommaire && s.sommaire->first == p.objets && s.sommaire->second == p.messages;
        vue.terminaux.push_back(std::move(terminal));
      }
    }
  }
  const VueWifiLocal& avant = poste.wifi;
  const bool memes_champs = avant.actif == vue.actif && avant.en_service == vue.en_service &&
                            avant.groupe == vue.groupe && avant.port == vue.port && avant.erreur == vue.erreur;
  const bool change = !memes_champs || !memes_terminaux(avant.terminaux, vue.terminaux, true);
  if (sensible != nullptr) *sensible = !memes_champs || !memes_terminaux(avant.terminaux, vue.terminaux, false);
  poste.wifi = std::move(vue);
  return change;
}

}  // namespace kavelo::moteur::poste_radio
