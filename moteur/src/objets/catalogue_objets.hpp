#pragma once
// The object catalogue as the other domains reach it, through the engine's
// plug point (genres_objets.hpp). Both programs plug it in at start-up,
// before any command runs.

#include "objets/genres_objets.hpp"

namespace kavelo::moteur::objets {

// The catalogue behind the plug point; it lives as long as the process.
const CatalogueGenres& catalogue_objets();

// Plugs the catalogue in.
void brancher_catalogue_objets();

}  // namespace kavelo::moteur::objets
