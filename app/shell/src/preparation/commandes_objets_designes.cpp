#include "preparation/commandes_objets_designes.hpp"

#include <string>

#include "commandes/arguments_stricts.hpp"
#include "commandes/reponses.hpp"
#include "fiche_foyer/objets_designes.hpp"

namespace kavelo::app {

using moteur::Base;

void objets_designes(RequetePage requete, moteur::EtatFoyer& foyer) {
  auto texte = lire_argument_strict<std::string>(requete, "texte");
  if (!texte) return rejeter(requete, texte.error());
  repondre(requete,
           foyer.lire([&](Base& b) { return moteur::fiche_foyer::objets_designes(b, *texte); }));
}

}  // namespace kavelo::app
