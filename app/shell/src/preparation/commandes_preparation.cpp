#include "preparation/commandes_preparation.hpp"

#include "commandes/reponses.hpp"
#include "preparation/catalogue_preparation.hpp"

namespace kavelo::app {

using moteur::Base;

void catalogue_preparation(RequetePage requete, moteur::EtatFoyer& foyer) {
  auto catalogue = foyer.lire([](Base& b) { return moteur::catalogue_preparation_du_foyer(b); });
  if (!catalogue) return rejeter(requete, catalogue.error());
  requete.canal.succes_json(moteur::ecrire_json_catalogue_preparation(**catalogue));
}

}  // namespace kavelo::app
