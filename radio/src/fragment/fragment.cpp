#include "fragment/fragment.hpp"

#include <algorithm>
#include <string>

namespace kavelo::radio {

Octets entete_fragment(std::uint16_t id_message, std::uint8_t nombre, std::uint8_t index,
                       VueOctets donnees) {
  Octets trame{1,
               1,
               static_cast<std::uint8_t>(id_message >> 8),
               static_cast<std::uint8_t>(id_message & 0xFF),
               index,
               nombre};
  trame.insert(trame.end(), donnees.begin(), donnees.end());
  return trame;
}

Resultat<std::vector<Octets>> fragmenter_message(VueOctets charge, std::uint16_t id_message) {
  if (charge.size() <= kMaxEntier) {
    Octets trame{1, 0};
    trame.insert(trame.end(), charge.begin(), charge.end());
    return std::vector<Octets>{std::move(trame)};
  }
  const std::size_t nombre = (charge.size() + kDonneesMorceau - 1) / kDonneesMorceau;
  if (nombre > kMaxMorceaux) {
    return echec("message de " + std::to_string(charge.size()) +
                 " octets trop long pour la radio (" + std::to_string(nombre) + " morceaux)");
  }
  std::vector<Octets> trames;
  trames.reserve(nombre);
  for (std::size_t i = 0; i < nombre; ++i) {
    const std::size_t debut = i * kDonneesMorceau;
    const std::size_t taille = std::min(kDonneesMorceau, charge.size() - debut);
    trames.push_back(entete_fragment(id_message, static_cast<std::uint8_t>(nombre),
                                     static_cast<std::uint8_t>(i), charge.subspan(debut, taille)));
  }
  return trames;
}

namespace {

void purger(Reassembleur& table, std::uint64_t maintenant_ms) {
  std::erase_if(table.entrees, [&](const auto& e) {
    const std::uint64_t cree = e.second.cree_le_ms;
    const std::uint64_t age = maintenant_ms > cree ? maintenant_ms - cree : 0;
    return age >= table.delai_ms;
  });
}

// Drops the sender's oldest entry when it already has the most it may hold.
void faire_place(Reassembleur& table, std::uint32_t emetteur) {
  const auto debut = table.entrees.lower_bound({emetteur, 0});
  auto fin = debut;
  std::size_t nombre = 0;
  auto plus_ancienne = debut;
  for (; fin != table.entrees.end() && fin->first.first == emetteur; ++fin, ++nombre) {
    if (fin->second.ordre < plus_ancienne->second.ordre) plus_ancienne = fin;
  }
  if (nombre >= kMaxEntreesParEmetteur) table.entrees.erase(plus_ancienne);
}

}  // namespace

Resultat<std::optional<Octets>> reassembler_radio(Reassembleur& table, std::uint32_t emetteur,
                                                  VueOctets trame, std::uint64_t maintenant_ms) {
  purger(table, maintenant_ms);
  if (trame.empty()) return echec("charge radio invalide");
  if (trame[0] != 1) {
    return echec("format radio version " + std::to_string(trame[0]) + " non pris en charge");
  }
  if (trame.size() == 1) return echec("charge radio invalide");
  if (trame[1] == 0) return std::optional<Octets>(Octets(trame.begin() + 2, trame.end()));
  if (trame[1] != 1 || trame.size() < 6) return echec("charge radio invalide");
  const std::uint8_t index = trame[4];
  const std::uint8_t nombre = trame[5];
  if (!(index < nombre && nombre >= 1 && nombre <= kMaxMorceaux)) {
    return echec("morceau " + std::to_string(index) + "/" + std::to_string(nombre) + " invalide");
  }
  const auto id = static_cast<std::uint16_t>((trame[2] << 8) | trame[3]);
  const std::pair<std::uint32_t, std::uint16_t> cle{emetteur, id};
  auto it = table.entrees.find(cle);
  if (it != table.entrees.end()) {
    if (it->second.morceaux.size() != nombre) return echec("nombre de morceaux incohérent");
  } else {
    faire_place(table, emetteur);
    if (table.entrees.size() >= kMaxEntrees) {
      return echec("trop de messages radio en cours de réassemblage");
    }
    EntreeReassemblage entree;
    entree.morceaux.resize(nombre);
    entree.cree_le_ms = maintenant_ms;
    entree.ordre = table.prochain_ordre++;
    it = table.entrees.emplace(cle, std::move(entree)).first;
  }
  auto& morceaux = it->second.morceaux;
  morceaux[index] = Octets(trame.begin() + 6, trame.end());
  if (std::any_of(morceaux.begin(), morceaux.end(), [](const auto& m) { return !m.has_value(); })) {
    return std::optional<Octets>();
  }
  Octets entier;
  for (const auto& m : morceaux) entier.insert(entier.end(), m->begin(), m->end());
  table.entrees.erase(it);
  return std::optional<Octets>(std::move(entier));
}

}  // namespace kavelo::radio
