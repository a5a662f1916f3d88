/*
 * Sets the interface language from the page's `langue` argument, or rejects the request when it
 * cannot be read.
 */
#include "parametres.hpp"

#include "arguments.hpp"
#include "langue.hpp"
#include "reponses.hpp"

namespace kavelo::app {

void definir_langue(RequetePage requete) {
  auto langue = lire_argument<std::string>(requete, "langue");
  if (!langue) return rejeter(requete, langue.error());
  choisir_langue(*langue);
  repondre_null(requete);
}

}  // namespace kavelo::app
