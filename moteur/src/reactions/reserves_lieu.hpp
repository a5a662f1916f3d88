#pragma once
// The water and food a place holds, as the needs engine counts them: one
// stock article per object whose genre has a stock category.

#include <span>
#include <vector>

#include "calendrier/territoire.hpp"
#include "inventaire_objets/objet.hpp"
#include "lieux/habitation.hpp"
#include "stocks/articles_stock.hpp"

namespace kavelo::moteur {

// From the place's objects still kept; `peremption` holds the date to use
// (entered, else estimated).
std::vector<ArticleStock> reserves_du_lieu(std::span<const objets::Objet> objets,
                                           const Habitation& lieu, Territoire territoire);

}  // namespace kavelo::moteur
