#pragma once
// The genre catalogue as the page reads it, and the household's own figures
// per genre and format.

#include <string>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "objets/reglages_objets.hpp"

namespace kavelo::moteur::objets {

// Every genre in catalogue order with its values, gestures, formats and
// flags, as one compact JSON array.
std::string ecrire_catalogue_objets();

// Saves, changes or (nothing set and a blank note) removes a setting; an
// unchanged setting writes nothing.
Resultat<void> regler_objet(Base& base, const ReglageObjet& reglage);

}  // namespace kavelo::moteur::objets
