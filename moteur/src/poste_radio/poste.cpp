#include "poste_radio/poste.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kavelo::moteur::poste_radio {

namespace {

// Equal as the store would write them: NaN equals NaN (both are null).
bool meme_reel(const std::optional<float>& a, const std::optional<float>& b) {
  if (a.has_value() != b.has_value()) return false;
  if (!a) return true;
  return (std::isnan(*a) && std::isnan(*b)) || *a == *b;
}

}  // namespace

bool MessageRadio::operator==(const MessageRadio& o) const {
  return id == o.id && le_ms == o.le_ms && de == o.de && vers == o.vers && genre == o.genre &&
         texte == o.texte && position == o.position && etat == o.etat && erreur == o.erreur &&
         question == o.question && reponse == o.reponse && meme_reel(snr, o.snr) &&
         numero == o.numero && lu == o.lu && recu_par == o.recu_par;
}

bool Contact::operator==(const Contact& o) const {
  return noeud == o.noeud && indicatif == o.indicatif && vu_le_ms == o.vu_le_ms &&
         position == o.position && statut == o.statut && tembra == o.tembra &&
         position_le_ms == o.position_le_ms && meme_reel(snr, o.snr) && batterie == o.batterie &&
         secteur == o.secteur && batterie_le_ms == o.batterie_le_ms;
}

Contact& inserer_table_noeuds(Poste& poste, std::uint32_t noeud) {
  auto [it, nouveau] = poste.noeuds.try_emplace(noeud);
  if (nouveau) {
    char nom[16];
    std::snprintf(nom, sizeof nom, "!%08x", noeud);
    it->second.noeud = noeud;
    it->second.indicatif = nom;
  }
  return it->second;
}

std::uint64_t nouvel_id_journal(Poste& poste, std::uint64_t maintenant_ms) {
  poste.dernier_id = std::max(poste.dernier_id + 1, maintenant_ms);
  return poste.dernier_id;
}

std::uint16_t prochain_numero_question(Poste& poste) {
  poste.compteur_questions = poste.compteur_questions == 65535
                                 ? 1
                                 : static_cast<std::uint16_t>(poste.compteur_questions + 1);
  return poste.compteur_questions;
}

std::uint16_t prochain_numero_texte(Poste& poste) {
  poste.compteur_textes = static_cast<std::uint16_t>(poste.compteur_textes + 1);
  return poste.compteur_textes;
}

std::uint8_t octet_batterie_module(const Poste& poste) {
  if (!poste.connecte || !poste.batterie_module) return 255;
  if (poste.batterie_module->secteur) return 101;
  return poste.batterie_module->charge.value_or(255);
}

std::vector<ContenuRadio> objets_a_diffuser(const Poste& poste) {
  std::vector<ContenuRadio> liste;
  for (auto& objet : objets_manquants(poste.table_objets, {})) {
    const auto suivi = poste.suivi_objets.find(objet.cle);
    if (suivi != poste.suivi_objets.end() && suivi->second.a_diffuser) {
      liste.emplace_back(contenu::Objet{std::move(objet)});
    }
  }
  return liste;
}

std::vector<std::pair<std::uint32_t, std::vector<std::uint16_t>>> collecter_accuses_lecture(
    std::vector<MessageRadio>& journal) {
  std::map<std::uint32_t, std::vector<std::uint16_t>> par_emetteur;
  for (auto& m : journal) {
    if (m.etat != EtatMessage::Recu || !m.lu || m.vers == 0xFFFFFFFF) continue;
    const auto numero = std::exchange(m.numero, std::nullopt);
    if (numero) par_emetteur[m.de].push_back(*numero);
  }
  return {par_emetteur.begin(), par_emetteur.end()};
}

}  // namespace kavelo::moteur::poste_radio
