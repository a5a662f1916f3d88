#include "reactions/inventaire_fiche.hpp"

#include <utility>

namespace kavelo::moteur {

InventaireFiche inventaire_fiche(const objets::InventaireLieu& inventaire) {
  InventaireFiche fiche;
  fiche.reserve(inventaire.lignes.size());
  for (const objets::LigneInventaire& l : inventaire.lignes) {
    LigneInventaireFiche ligne{l.genre, l.nom, l.peremption, {}};
    ligne.sacs.reserve(l.sacs.size());
    for (const objets::SacInventaire& s : l.sacs) ligne.sacs.push_back({s.prenom, s.quantite});
    fiche.push_back(std::move(ligne));
  }
  return fiche;
}

Resultat<InventaireFiche> inventaire_du_lieu(Base& base, std::int64_t habitation_id) {
  objets::InventaireLieu inventaire;
  KAVELO_LIRE(inventaire, objets::construire_inventaire_lieu(base, habitation_id));
  return inventaire_fiche(inventaire);
}

Resultat<InventaireFiche> inventaire_du_lieu(Base& base, std::span<const objets::Objet> objets) {
  objets::InventaireLieu inventaire;
  KAVELO_LIRE(inventaire, objets::construire_inventaire_lieu(base, objets));
  return inventaire_fiche(inventaire);
}

}  // namespace kavelo::moteur
