#include "poste_radio/wifi_groupe_trames.hpp"

#include <algorithm>

#include "poste_radio/wifi_groupe_rapprochement.hpp"
#include "reseau_local/alea.hpp"

namespace kavelo::moteur::poste_radio {

namespace {

namespace tw = radio::trame_wifi;

std::uint64_t ecoule_ms(std::uint64_t maintenant, std::uint64_t depuis) {
  return maintenant > depuis ? maintenant - depuis : 0;
}

const Poste& poste_de(const ContexteTrames& c) {
  static const Poste vide;
  return c.poste != nullptr ? *c.poste : vide;
}

void envoyer_annonce(SessionWifiGroupe& s, const radio::AdresseSocket& vers, const ContexteTrames& c) {
  const auto [objets, messages] = calculer_sommaire_wifi(s, poste_de(c));
  expedier_trame_wifi(s, vers, radio::TrameWifiGroupe(tw::Presence{s.nom, objets, messages}));
}

bool marque_a_jour(const std::optional<MarqueInventaire>& m, std::uint64_t nous, std::uint64_t lui, std::uint64_t t) {
  return m && m->nous == nous && m->lui == lui && ecoule_ms(t, m->le_ms) < kMarqueInventaireMs;
}

void inscrire_pair(SessionWifiGroupe& s, const SelSession& sel, std::uint32_t noeud, const radio::AdresseSocket& a,
                   const tw::Presence& annonce, std::uint64_t t, const ContexteTrames& c) {
  if (noeud == s.noeud) return;
  // A full table takes no newcomer until a silent terminal is forgotten.
  if (!s.pairs_inscrits.contains(noeud) && s.pairs_inscrits.size() >= kPairsInscritsMax) return;
  auto [it, nouveau] = s.pairs_inscrits.try_emplace(noeud);
  PairInscrit& p = it->second;
  const bool rafraichi = nouveau || p.sel != sel || ecoule_ms(t, p.inscrit_le_ms) >= kJoignableWifiMs;
  if (rafraichi) {
    p.marque_objets.reset();
    p.marque_messages.reset();
    p.marque_positions.reset();
  }
  p.noeud = noeud;
  p.nom = annonce.indicatif;
  p.adresse = a;
  p.inscrit_le_ms = t;
  p.objets = annonce.empreinte_objets;
  p.messages = annonce.empreinte_messages;
  p.sel = sel;
  if (rafraichi) {
    s.evenements.emplace_back(evenement_wifi::Inscrit{noeud, annonce.indicatif});
    envoyer_annonce(s, a, c);
  }
  const Poste& poste = poste_de(c);
  const auto [objets, messages] = calculer_sommaire_wifi(s, poste);
  const bool objets_dus = objets != p.objets && !marque_a_jour(p.marque_objets, objets, p.objets, t);
  const bool messages_dus = messages != p.messages && !marque_a_jour(p.marque_messages, messages, p.messages, t);
  const bool positions_dues = !p.marque_positions || ecoule_ms(t, *p.marque_positions) >= kMarquePositionsMs;
  if (objets_dus) {
    for (auto& inv : inventaires_objets(poste.table_objets)) expedier_trame_wifi(s, a, radio::TrameWifiGroupe(std::move(inv)));
  }
  if (messages_dus) {
    const auto empreintes = empreintes_triees(messages_partageables(poste.journal_messages, s.noeud));
    for (auto& inv : inventaires_messages(empreintes)) expedier_trame_wifi(s, a, radio::TrameWifiGroupe(std::move(inv)));
  }
  if (positions_dues) {
    for (auto& lot : positions_a_envoyer(poste, s.noeud, noeud)) expedier_trame_wifi(s, a, radio::TrameWifiGroupe(std::move(lot)));
  }
  // `p` still names the record: sending touches no registration.
  if (objets_dus) p.marque_objets = MarqueInventaire{objets, p.objets, t};
  if (messages_dus) p.marque_messages = MarqueInventaire{messages, p.messages, t};
  if (positions_dues) p.marque_positions = t;
}

void recevoir_envoi(SessionWifiGroupe& s, SessionPair& pair, std::uint32_t noeud, const radio::AdresseSocket& a,
                    const tw::EnvoiWifi& envoi) {
  if (envoi.accuse != 0) {
    expedier_trame_wifi(s, a, radio::TrameWifiGroupe(tw::AccuseWifi{envoi.accuse}));
    if (std::find(pair.numeros_vus.begin(), pair.numeros_vus.end(), envoi.accuse) != pair.numeros_vus.end()) return;
    if (pair.numeros_vus.size() >= kNumerosVusMax) pair.numeros_vus.erase(pair.numeros_vus.begin());
    pair.numeros_vus.push_back(envoi.accuse);
  }
  auto contenu = radio::decoder_contenu_radio(envoi.contenu);
  if (!contenu) return;
  s.evenements.emplace_back(evenement_wifi::Recu{std::move(*contenu), noeud, envoi.destinataire});
}

// The frame, once every part of it came; none while parts are missing.
std::optional<radio::TrameWifiGroupe> reassembler(SessionPair& pair, tw::Morceau m, std::uint64_t t) {
  if (m.total == 0 || m.total > kMorceauxMax || m.index >= m.total) return std::nullopt;
  auto it = pair.morceaux.find(m.message);
  if (it != pair.morceaux.end() && it->second.total != m.total) {
    pair.morceaux.erase(it);
    return std::nullopt;
  }
  if (it == pair.morceaux.end()) {
    if (pair.morceaux.size() >= kSeriesOuvertesMax) {
      pair.morceaux.erase(std::min_element(pair.morceaux.begin(), pair.morceaux.end(), [](const auto& x, const auto& y) {
        return x.second.cree_le_ms < y.second.cree_le_ms;
      }));
    }
    Reassemblage r;
    r.cree_le_ms = t;
    r.total = m.total;
    r.parts.resize(m.total);
    it = pair.morceaux.emplace(m.message, std::move(r)).first;
  }
  it->second.parts[m.index] = std::move(m.octets);
  if (std::any_of(it->second.parts.begin(), it->second.parts.end(), [](const auto& p) { return !p; })) {
    return std::nullopt;
  }
  radio::Octets tout;
  for (const auto& part : it->second.parts) tout.insert(tout.end(), part->begin(), part->end());
  pair.morceaux.erase(it);
  auto trame = radio::decoder_trame_wifi(tout);
  if (!trame || std::holds_alternative<tw::Morceau>(*trame)) return std::nullopt;
  return std::move(*trame);
}

}  // namespace

std::pair<std::uint64_t, std::uint64_t> calculer_sommaire_wifi(SessionWifiGroupe& s, const Poste& poste) {
  if (!s.sommaire_valide || !s.sommaire) {
    s.sommaire = sommaire_poste_wifi(poste, s.noeud);
    s.sommaire_valide = true;
  }
  return *s.sommaire;
}

void defier_pair(SessionWifiGroupe& s, const SelSession& sel, std::uint64_t t, const ContexteTrames& c) {
  const auto it = s.sessions_pairs.find(sel);
  if (it == s.sessions_pairs.end()) return;
  SessionPair& pair = it->second;
  if (pair.defi_le_ms && ecoule_ms(t, *pair.defi_le_ms) < kIntervalleDefiMs) return;
  if (!pair.defi_en_cours) {
    const auto tire = c.alea ? c.alea(pair.defi) : reseau_local::tirer_alea(pair.defi);
    if (!tire) return;
  }
  pair.defi_en_cours = true;
  pair.defi_le_ms = t;
  expedier_trame_wifi(s, pair.adresse, radio::TrameWifiGroupe(tw::Defi{radio::Octets(pair.defi.begin(), pair.defi.end())}));
}

void traiter_trame_wifi(SessionWifiGroupe& s, const SelSession& sel, std::uint32_t noeud,
                        const radio::AdresseSocket& a, std::uint64_t compteur, radio::TrameWifiGroupe trame,
                        std::uint64_t t, const ContexteTrames& c) {
  const auto entree = s.sessions_pairs.find(sel);
  const bool confirme = entree != s.sessions_pairs.end() && entree->second.confirme;
  if (const auto* defi = std::get_if<tw::Defi>(&trame)) {
    expedier_trame_wifi(s, a, radio::TrameWifiGroupe(tw::ReponseDefi{defi->octets}));
    if (!confirme) defier_pair(s, sel, t, c);
    return;
  }
  if (const auto* echo = std::get_if<tw::ReponseDefi>(&trame)) {
    if (entree == s.sessions_pairs.end() || confirme) return;
    SessionPair& pair = entree->second;
    if (!pair.defi_en_cours || echo->octets.size() != pair.defi.size() ||
        !std::equal(pair.defi.begin(), pair.defi.end(), echo->octets.begin())) {
      return;
    }
    pair.confirme = true;
    pair.defi_en_cours = false;
    pair.fenetre.plancher = compteur;
    envoyer_annonce(s, a, c);
    return;
  }
  if (!confirme) {
    defier_pair(s, sel, t, c);
    return;
  }
  SessionPair& pair = entree->second;
  if (auto* annonce = std::get_if<tw::Presence>(&trame)) {
    inscrire_pair(s, sel, noeud, a, *annonce, t, c);
  } else if (auto* envoi = std::get_if<tw::EnvoiWifi>(&trame)) {
    recevoir_envoi(s, pair, noeud, a, *envoi);
  } else if (auto* accuse = std::get_if<tw::AccuseWifi>(&trame)) {
    const auto attente = s.envois_en_attente.find(accuse->accuse);
    if (attente != s.envois_en_attente.end() && attente->second.noeud == noeud) {
      s.envois_en_attente.erase(attente);
      s.evenements.emplace_back(evenement_wifi::Remis{accuse->accuse});
    }
  } else if (const auto* inv = std::get_if<tw::SommaireObjets>(&trame)) {
    for (auto& lot : objets_pour_inventaire(poste_de(c).table_objets, *inv)) {
      expedier_trame_wifi(s, a, radio::TrameWifiGroupe(std::move(lot)));
    }
  } else if (const auto* inv_m = std::get_if<tw::SommaireMessages>(&trame)) {
    const auto messages = messages_partageables(poste_de(c).journal_messages, s.noeud);
    for (auto& lot : messages_pour_inventaire(messages, *inv_m)) {
      expedier_trame_wifi(s, a, radio::TrameWifiGroupe(std::move(lot)));
    }
  } else if (auto* objets = std::get_if<tw::Objets>(&trame)) {
    s.annonce_anticipee = true;
    s.evenements.emplace_back(evenement_wifi::ObjetsRecus{std::move(objets->objets), noeud});
  } else if (auto* historique = std::get_if<tw::MessagesGroupe>(&trame)) {
    s.annonce_anticipee = true;
    s.evenements.emplace_back(evenement_wifi::HistoriqueRecu{std::move(historique->messages), noeud});
  } else if (auto* positions = std::get_if<tw::PositionsNoeuds>(&trame)) {
    s.evenements.emplace_back(evenement_wifi::PositionsRecues{std::move(positions->positions), noeud});
  } else if (auto* morceau = std::get_if<tw::Morceau>(&trame)) {
    if (auto entiere = reassembler(pair, std::move(*morceau), t)) {
      traiter_trame_wifi(s, sel, noeud, a, compteur, std::move(*entiere), t, c);
    }
  }
}

}  // namespace kavelo::moteur::poste_radio
