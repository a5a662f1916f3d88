#pragma once
// The station's table of shared map objects: the latest version of each,
// whoever made it. Higher version wins, then higher author; the counter never
// falls behind a version seen, so local changes win over what was received.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "message/contenu.hpp"

namespace kavelo::radio {

struct TableObjetsRadio {
  std::uint64_t compteur = 0;
  std::map<std::uint64_t, ObjetRadio> objets;
  std::uint32_t noeud = 0;
};

struct VersionConnue {
  std::uint64_t cle = 0;
  std::uint64_t version = 0;
  std::uint32_t auteur = 0;
};

ObjetRadio ajouter_objet_radio(TableObjetsRadio& table, CorpsObjet contenu);
std::optional<ObjetRadio> chercher_objet_radio(TableObjetsRadio& table, std::uint64_t cle,
                                               CorpsObjet contenu);
bool fusionner_objet_radio(TableObjetsRadio& table, const ObjetRadio& recu);
std::vector<ObjetRadio> objets_manquants(const TableObjetsRadio& table,
                                         const std::vector<VersionConnue>& connues);

}  // namespace kavelo::radio
