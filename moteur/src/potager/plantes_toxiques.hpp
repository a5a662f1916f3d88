#pragma once
// The toxic-plants sheet of each territory and the United Kingdom's fixed
// garden answers: constant texts, each piece of advice with the source it
// rests on and the exact excerpt of that source.

#include "calendrier/territoire.hpp"
#include "json.hpp"

namespace kavelo::moteur {

// {titre, avertissement, urgence, consignes, confusions, listes, message}, in
// the territory's language.
const Json& fiche_plantes_toxiques(Territoire territoire);

// {message_calendrier, message_surface, apres_inondation}.
const Json& catalogue_potager_uk();

}  // namespace kavelo::moteur
