#pragma once
// The toxic-plants sheet of each territory and the United Kingdom's fixed
// garden answers: constant texts, each piece of advice with the source it
// rests on and the exact excerpt of that source.

#include "calendrier/territoire.hpp"
#include "donnees_integrees.hpp"
#include "json.hpp"

namespace kavelo::moteur {

const TableIntegreeBase& table_plantes_toxiques();

// {titre, avertissement, urgence, consignes, confusions, listes, message}, in
// the territory's language; or the built-in data refusal.
Resultat<const Json*> fiche_plantes_toxiques(Territoire territoire);

// {message_calendrier, message_surface, apres_inondation}.
Resultat<const Json*> catalogue_potager_uk();

}  // namespace kavelo::moteur
