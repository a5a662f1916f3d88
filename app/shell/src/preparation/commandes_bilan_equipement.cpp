#include "preparation/commandes_bilan_equipement.hpp"

#include "commandes/reponses.hpp"
#include "preparation/bilan_equipement.hpp"

namespace kavelo::app {

using moteur::Base;

void bilan_equipement(RequetePage requete, moteur::EtatFoyer& foyer) {
  repondre_texte_json(requete, foyer.lire([](Base& b) -> Resultat<std::string> {
    auto bilan = moteur::bilan_equipement_foyer(b);
    if (!bilan) return echec(std::move(bilan.error()));
    return moteur::ecrire_json_bilan_equipement(*bilan);
  }));
}

}  // namespace kavelo::app
