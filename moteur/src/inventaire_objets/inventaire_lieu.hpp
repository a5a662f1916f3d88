#pragma once
// What a place holds, kind by kind: its objects in service by room, what the
// members' grab bags carry of the same kinds, the earliest expiry, and the
// kinds worth preparing of which it holds nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "inventaire_objets/objet.hpp"

namespace kavelo::moteur::objets {

struct SacInventaire {
  std::int64_t membre_id = 0;
  std::string prenom;
  double quantite = 0;
  std::optional<double> litres;  // none when no article of the member gives litres
};

struct LigneInventaire {
  std::string genre;
  std::string nom;  // the name of the lowest-id object; empty on a line a bag opened
  double dans_pieces = 0;
  std::vector<std::pair<std::string, double>> pieces;  // room uid, in order met
  double dans_sacs = 0;
  std::vector<SacInventaire> sacs;  // by member, in order met
  std::optional<std::string> peremption;
};

struct InventaireLieu {
  std::vector<LigneInventaire> lignes;  // catalogue order, then name
  std::vector<std::string> a_prevoir;   // genre keys, catalogue order
};

// A place of no such id gives no object line, only the grab-bag lines.
Resultat<InventaireLieu> construire_inventaire_lieu(Base& base, std::int64_t habitation_id);
// The same from the place's objects already listed (`lister_objets(base, id, false)`).
Resultat<InventaireLieu> construire_inventaire_lieu(Base& base, std::span<const Objet> objets);

std::string ecrire_inventaire_lieu_json(const InventaireLieu& inventaire);

// The place's inventory as that text, given back as last written for the same
// place while nothing it was read from has changed.
Resultat<std::shared_ptr<const std::string>> ecrire_inventaire_du_lieu(Base& base,
                                                                       std::int64_t habitation_id);

}  // namespace kavelo::moteur::objets
