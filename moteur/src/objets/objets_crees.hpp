#pragma once
// The names the household made up itself, outside the built-in catalogues:
// free objects of the inventory, go-bag articles that no recommended list
// names, and stock articles the stock catalogue does not know (never a
// weapon or ammunition), each name once per origin.

#include <string>
#include <vector>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "objets/noms_candidats.hpp"

namespace kavelo::moteur::objets {

struct ObjetsCrees {
  std::vector<ObjetCree> objets;  // inventory, then bag, then stock, each in its query's order
  std::string territoire;         // "fr", "us" or "uk"
};

// The three readings and the territory, on one connection (one snapshot);
// any database failure, a column that is not text included, is the answer.
Resultat<ObjetsCrees> collecter_objets_crees(Base& base);

}  // namespace kavelo::moteur::objets
