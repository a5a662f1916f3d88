#pragma once
// The water and food a place holds, as the needs engine counts them: one
// stock article per object whose genre has a stock category.

#include <vector>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "lieux/habitation.hpp"
#include "stocks/articles_stock.hpp"

namespace kavelo::moteur {

// The place's objects still kept; `peremption` holds the date to use
// (entered, else estimated).
Resultat<std::vector<ArticleStock>> reserves_du_lieu(Base& base, const Habitation& lieu);

}  // namespace kavelo::moteur
