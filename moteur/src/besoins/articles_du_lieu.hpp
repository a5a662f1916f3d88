#pragma once
// The objects a place keeps, in the form the needs work on: one stock
// article per object whose genre has a stock category (water, food…).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/sql.hpp"
#include "calendrier/territoire.hpp"
#include "erreur.hpp"
#include "inventaire_objets/objet.hpp"
#include "lieux/habitation.hpp"
#include "stocks/articles_stock.hpp"

namespace kavelo::moteur {

// The trimmed name, else the genre's label with its format ("(1 5 l)").
std::string libelle_objet(const objets::Objet& objet, Territoire territoire);

// Objects without a stock category are left out; `peremption` holds the
// date to use (entered, else estimated).
std::vector<ArticleStock> articles_des_objets(std::span<const objets::Objet> objets,
                                              const Habitation& habitation, Territoire territoire);

// The place's objects still kept, as articles; "Lieu introuvable." /
// "Place not found." for an id that names no place.
Resultat<std::vector<ArticleStock>> articles_du_lieu(Base& base, std::int64_t habitation_id);

}  // namespace kavelo::moteur
