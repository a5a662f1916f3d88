#include "armes/commandes_armes.hpp"

#include "armes/details_arme.hpp"
#include "commandes/arguments.hpp"
#include "commandes/reponses.hpp"

namespace kavelo::app {

using moteur::Base;

void bilan_armes(RequetePage requete, moteur::EtatFoyer& foyer) {
  repondre_texte_json(requete, foyer.lire([](Base& b) -> Resultat<std::string> {
    auto bilan = moteur::lister_armes_stock(b);
    if (!bilan) return echec(std::move(bilan.error()));
    return moteur::ecrire_json_bilan_armes(*bilan);
  }));
}

void enregistrer_details_arme(RequetePage requete, moteur::EtatFoyer& foyer) {
  auto details = lire_argument<moteur::DetailsArme>(requete, "details");
  if (!details) return rejeter(requete, details.error());
  repondre_vide(requete, foyer.ecrire([&](Base& b) {
    return moteur::enregistrer_details_arme(b, *details);
  }));
}

}  // namespace kavelo::app
