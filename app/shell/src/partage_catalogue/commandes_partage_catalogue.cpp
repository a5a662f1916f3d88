#include "partage_catalogue/commandes_partage_catalogue.hpp"

#include "commandes/arguments_stricts.hpp"
#include "commandes/reponses.hpp"
#include "noyau/aiguillage.hpp"
#include "noyau/etats.hpp"
#include "partage_catalogue/partage_catalogue.hpp"
#include "support/fils_service.hpp"
#include "taches.hpp"

namespace kavelo::app {

namespace {

std::shared_ptr<EtatPartageCatalogue> etat_partage_catalogue_de(RequetePage& requete) {
  auto etat = registre_etats().partage<EtatPartageCatalogue>();
  if (!etat) (void)etat_commande<EtatPartageCatalogue>(requete, "partage_catalogue");
  return etat;
}

}  // namespace

void choisir_partage_catalogue(RequetePage requete) {
  lancer_commande(std::move(requete), [](RequetePage requete) {
    auto accord = lire_argument_strict<bool>(requete, "accord");
    if (!accord) return rejeter(requete, accord.error());
    auto etat = etat_partage_catalogue_de(requete);
    if (!etat) return;
    plateforme::executer_bloquant(
        [etat, accord = *accord] { return choisir_accord(*etat, accord); },
        [requete = std::move(requete), etat, accord = *accord](Resultat<VuePartageCatalogue> vue) mutable {
          // The answer is built first: it still lists what the pass is about to send.
          if (vue && accord) {
            if (auto fils = registre_etats().partage<FilsService>()) {
              fils->lancer([etat](std::stop_token arret) { envoyer_objets_crees(*etat, arret); });
            }
          }
          repondre(requete, vue);
        });
  });
}

void etat_partage_catalogue(RequetePage requete) {
  lancer_commande(std::move(requete), [](RequetePage requete) {
    auto etat = etat_partage_catalogue_de(requete);
    if (!etat) return;
    plateforme::executer_bloquant([etat] { return vue_partage_catalogue(*etat); },
                                  [requete = std::move(requete)](Resultat<VuePartageCatalogue> vue) mutable {
                                    repondre(requete, vue);
                                  });
  });
}

}  // namespace kavelo::app
