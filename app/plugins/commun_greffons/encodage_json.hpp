#pragma once
// The plug-ins' answer encoders: the value as compact JSON text, or the
// writer's error as the answer's error (text that is not UTF-8); and a
// failure as the answer's error, in the page's language.

#include "coquille.hpp"
#include "erreur.hpp"
#include "json.hpp"

namespace kavelo::app {

void encoder_corps_json(plateforme::Repondeur& repondeur, const Json& valeur);
void rejeter_erreur(plateforme::Repondeur& repondeur, const Erreur& erreur);

}  // namespace kavelo::app
