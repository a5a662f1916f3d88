#pragma once
// The objects a place keeps, shaped as the stock articles the needs count:
// one article per object of a stock category, named, located and dated.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "calendrier/territoire.hpp"
#include "inventaire_objets/objet.hpp"
#include "json.hpp"
#include "lieux/habitation.hpp"
#include "stocks/articles_stock.hpp"
#include "stocks/besoins.hpp"

namespace kavelo::moteur {

// The objects of `habitation` in their order, those whose genre has no stock
// category left out.
std::vector<ArticleStock> articles_des_objets(std::span<const objets::Objet> objets,
                                              const Habitation& habitation, Territoire territoire);

// The object's name trimmed; a blank one reads as its genre's catalogue
// label, followed by the format in brackets with its hyphens as spaces.
std::string libelle_objet(const objets::Objet& objet, Territoire territoire);

// The member "inventaire": the slot an article comes from, or null.
void ecrire_inventaire_objets(Json& objet, const std::optional<GroupeReserve>& inventaire);

}  // namespace kavelo::moteur
