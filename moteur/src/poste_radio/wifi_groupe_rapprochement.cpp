#include "poste_radio/wifi_groupe_rapprochement.hpp"

#include <algorithm>
#include <map>
#include <set>

#include "poste_radio/journal_poste.hpp"

namespace kavelo::moteur::poste_radio {

namespace {

namespace tw = radio::trame_wifi;

constexpr std::uint64_t kToutEnHaut = ~std::uint64_t{0};
constexpr std::size_t kElementsParLotMax = 512;

void ajouter_le(radio::Octets& o, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) o.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::uint64_t cle_de(const tw::EntreeSommaireObjet& e) {
  return e.cle;
}
std::uint64_t cle_de(std::uint64_t e) {
  return e;
}

// Consecutive chunks of `n` with ranges that cover every value: the first
// from 0, each next from the last one's end + 1, the last up to 2^64 - 1.
template <class E, class F>
void par_tranches(const std::vector<E>& entrees, std::size_t n, F&& tranche) {
  if (entrees.empty()) {
    tranche(0, kToutEnHaut, entrees.begin(), entrees.end());
    return;
  }
  std::uint64_t de = 0;
  for (std::size_t i = 0; i < entrees.size(); i += n) {
    const std::size_t fin = std::min(entrees.size(), i + n);
    const bool derniere = fin == entrees.size();
    const std::uint64_t a = derniere ? kToutEnHaut : cle_de(entrees[fin - 1]);
    tranche(de, a, entrees.begin() + static_cast<std::ptrdiff_t>(i), entrees.begin() + static_cast<std::ptrdiff_t>(fin));
    de = a + 1;
  }
}

// Cuts `elements` into batches: a new one starts when the current holds 512
// or the sizes would pass 1168 bytes.
template <class E, class T>
std::vector<std::vector<E>> en_lots(std::vector<E> elements, T&& taille) {
  std::vector<std::vector<E>> lots;
  std::size_t octets = 0;
  for (E& e : elements) {
    const std::size_t t = taille(e);
    if (!lots.empty() && !lots.back().empty() &&
        (lots.back().size() >= kElementsParLotMax || octets + t > kOctetsParLot)) {
      lots.emplace_back();
      octets = 0;
    }
    if (lots.empty()) lots.emplace_back();
    lots.back().push_back(std::move(e));
    octets += t;
  }
  return lots;
}

std::size_t taille_objet(const radio::ObjetRadio& o) {
  radio::Octets s;
  radio::encoder_objet_radio(s, o);
  return s.size();
}

}  // namespace

std::vector<tw::MessageGroupe> messages_partageables(const std::vector<MessageRadio>& journal, std::uint32_t noeud) {
  std::vector<tw::MessageGroupe> sortie;
  for (const MessageRadio& m : journal) {
    if (m.vers != 0xFFFFFFFF || m.etat == EtatMessage::EnAttente || m.etat == EtatMessage::NonEmis) continue;
    if (m.genre != "sos" && m.genre != "statut" && m.genre != "texte") continue;
    auto contenu = contenu_depuis_journal(m);
    if (!contenu) continue;
    const std::uint32_t auteur = m.de == 0 && m.etat != EtatMessage::Recu ? noeud : m.de;
    sortie.push_back({auteur, m.le_ms, std::move(*contenu)});
  }
  if (sortie.size() > kMessagesPartageablesMax) {
    sortie.erase(sortie.begin(), sortie.end() - static_cast<std::ptrdiff_t>(kMessagesPartageablesMax));
  }
  return sortie;
}

std::vector<std::uint64_t> empreintes_triees(const std::vector<tw::MessageGroupe>& messages) {
  std::vector<std::uint64_t> e;
  e.reserve(messages.size());
  for (const auto& m : messages) e.push_back(radio::empreinte_message_radio(m.de, m.contenu));
  std::sort(e.begin(), e.end());
  e.erase(std::unique(e.begin(), e.end()), e.end());
  return e;
}

std::uint64_t empreinte_objets_wifi(const radio::TableObjetsRadio& table) {
  radio::Octets o;
  o.reserve(table.objets.size() * 24);
  for (const auto& [cle, objet] : table.objets) {
    ajouter_le(o, cle);
    ajouter_le(o, objet.version);
    ajouter_le(o, objet.auteur);
  }
  return radio::fnv1a(o);
}

std::uint64_t empreinte_messages_wifi(const std::vector<std::uint64_t>& empreintes) {
  radio::Octets o;
  o.reserve(empreintes.size() * 8);
  for (std::uint64_t e : empreintes) ajouter_le(o, e);
  return radio::fnv1a(o);
}

std::pair<std::uint64_t, std::uint64_t> sommaire_poste_wifi(const Poste& poste, std::uint32_t noeud) {
  return {empreinte_objets_wifi(poste.table_objets),
          empreinte_messages_wifi(empreintes_triees(messages_partageables(poste.journal_messages, noeud)))};
}

std::vector<tw::SommaireObjets> inventaires_objets(const radio::TableObjetsRadio& table) {
  std::vector<tw::EntreeSommaireObjet> entrees;
  for (const auto& [cle, o] : table.objets) entrees.push_back({cle, o.version, o.auteur});
  std::vector<tw::SommaireObjets> sortie;
  par_tranches(entrees, kObjetsParInventaire, [&](std::uint64_t de, std::uint64_t a, auto debut, auto fin) {
    sortie.push_back({de, a, std::vector<tw::EntreeSommaireObjet>(debut, fin)});
  });
  return sortie;
}

std::vector<tw::SommaireMessages> inventaires_messages(const std::vector<std::uint64_t>& empreintes) {
  std::vector<tw::SommaireMessages> sortie;
  par_tranches(empreintes, kMessagesParInventaire, [&](std::uint64_t de, std::uint64_t a, auto debut, auto fin) {
    sortie.push_back({de, a, std::vector<std::uint64_t>(debut, fin)});
  });
  return sortie;
}

std::vector<tw::PositionsNoeuds> positions_a_envoyer(const Poste& poste, std::uint32_t noeud, std::uint32_t pour) {
  std::vector<tw::PositionNoeud> items;
  for (const auto& [n, c] : poste.noeuds) {
    if (!c.tembra || !c.position || !c.position_le_ms || n == noeud || n == pour) continue;
    items.push_back({n, c.indicatif, radio::coordonnee_radio(c.position->first),
                     radio::coordonnee_radio(c.position->second), *c.position_le_ms});
  }
  std::vector<tw::PositionsNoeuds> sortie;
  for (auto& lot : en_lots(std::move(items), [](const tw::PositionNoeud& p) { return p.indicatif.size() + 24; })) {
    sortie.push_back({std::move(lot)});
  }
  return sortie;
}

std::vector<tw::Objets> objets_pour_inventaire(const radio::TableObjetsRadio& table, const tw::SommaireObjets& inv) {
  std::map<std::uint64_t, std::pair<std::uint64_t, std::uint32_t>> chez_lui;
  for (const auto& e : inv.entrees) chez_lui[e.cle] = {e.version, e.auteur};
  std::vector<radio::ObjetRadio> ordinaires;
  std::vector<radio::ObjetRadio> a_part;
  for (const auto& [cle, o] : table.objets) {
    if (cle < inv.debut || cle > inv.fin) continue;
    const auto it = chez_lui.find(cle);
    const bool manque = it == chez_lui.end() || o.version > it->second.first ||
                        (o.version == it->second.first && o.auteur > it->second.second);
    if (!manque) continue;
    (std::holds_alternative<radio::FoyerObjet>(o.corps) ? a_part : ordinaires).push_back(o);
  }
  std::vector<tw::Objets> sortie;
  for (auto& lot : en_lots(std::move(ordinaires), taille_objet)) sortie.push_back({std::move(lot)});
  for (auto& o : a_part) sortie.push_back({{std::move(o)}});
  return sortie;
}

std::vector<tw::MessagesGroupe> messages_pour_inventaire(const std::vector<tw::MessageGroupe>& messages,
                                                         const tw::SommaireMessages& inv) {
  const std::set<std::uint64_t> chez_lui(inv.empreintes.begin(), inv.empreintes.end());
  std::vector<tw::MessageGroupe> manquants;
  for (const auto& m : messages) {
    const std::uint64_t e = radio::empreinte_message_radio(m.de, m.contenu);
    if (e >= inv.debut && e <= inv.fin && !chez_lui.contains(e)) manquants.push_back(m);
  }
  std::vector<tw::MessagesGroupe> sortie;
  for (auto& lot : en_lots(std::move(manquants), [](const tw::MessageGroupe& m) {
         return radio::encoder_contenu_radio(m.contenu).size() + 16;
       })) {
    sortie.push_back({std::move(lot)});
  }
  return sortie;
}

}  // namespace kavelo::moteur::poste_radio
