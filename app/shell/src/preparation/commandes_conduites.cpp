#include "preparation/commandes_conduites.hpp"

#include <string>
#include <vector>

#include "commandes/arguments_stricts.hpp"
#include "commandes/reponses.hpp"
#include "membres/membres.hpp"
#include "preparation/conduites.hpp"

namespace kavelo::app {

using moteur::Base;

void definir_conduites(RequetePage requete, moteur::EtatFoyer& foyer) {
  auto conduites = lire_argument_strict<std::vector<std::string>>(requete, "conduites");
  if (!conduites) return rejeter(requete, conduites.error());
  repondre_vide(requete,
                foyer.ecrire([&](Base& b) { return moteur::definir_conduites(b, *conduites); }));
}

void besoins_particuliers(RequetePage requete, moteur::EtatFoyer& foyer) {
  repondre(requete, foyer.lire([](Base& b) { return moteur::besoins_particuliers_foyer(b); }));
}

void definir_besoins_particuliers(RequetePage requete, moteur::EtatFoyer& foyer) {
  auto besoins = lire_argument_strict<std::vector<std::string>>(requete, "besoins");
  if (!besoins) return rejeter(requete, besoins.error());
  repondre_vide(requete, foyer.ecrire([&](Base& b) {
    return moteur::definir_besoins_particuliers(b, *besoins);
  }));
}

}  // namespace kavelo::app
