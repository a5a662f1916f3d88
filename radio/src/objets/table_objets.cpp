#include "objets/table_objets.hpp"

#include <algorithm>
#include <utility>

namespace kavelo::radio {

namespace {

bool gagne(std::uint64_t version, std::uint32_t auteur, std::uint64_t contre_version,
           std::uint32_t contre_auteur) {
  return std::pair(version, auteur) > std::pair(contre_version, contre_auteur);
}

}  // namespace

ObjetRadio ajouter_objet_radio(TableObjetsRadio& table, CorpsObjet contenu) {
  table.compteur += 1;
  ObjetRadio objet{
      (static_cast<std::uint64_t>(table.noeud) << 32) | (table.compteur & 0xFFFFFFFFULL),
      table.compteur, table.noeud, std::move(contenu)};
  table.objets.insert_or_assign(objet.cle, objet);
  return objet;
}

std::optional<ObjetRadio> chercher_objet_radio(TableObjetsRadio& table, std::uint64_t cle,
                                               CorpsObjet contenu) {
  const auto it = table.objets.find(cle);
  if (it == table.objets.end()) return std::nullopt;
  table.compteur += 1;
  it->second = ObjetRadio{cle, table.compteur, table.noeud, std::move(contenu)};
  return it->second;
}

bool fusionner_objet_radio(TableObjetsRadio& table, const ObjetRadio& recu) {
  table.compteur = std::max(table.compteur, recu.version);
  const auto [it, insere] = table.objets.try_emplace(recu.cle, recu);
  if (insere) return true;
  if (!gagne(recu.version, recu.auteur, it->second.version, it->second.auteur)) return false;
  it->second = recu;
  return true;
}

std::vector<ObjetRadio> objets_manquants(const TableObjetsRadio& table,
                                         const std::vector<VersionConnue>& connues) {
  std::map<std::uint64_t, std::pair<std::uint64_t, std::uint32_t>> index;
  for (const auto& c : connues) index[c.cle] = {c.version, c.auteur};
  std::vector<ObjetRadio> manquants;
  for (const auto& [cle, objet] : table.objets) {
    const auto it = index.find(cle);
    if (it == index.end() ||
        gagne(objet.version, objet.auteur, it->second.first, it->second.second)) {
      manquants.push_back(objet);
    }
  }
  return manquants;
}

}  // namespace kavelo::radio
