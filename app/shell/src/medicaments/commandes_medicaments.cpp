#include "medicaments/commandes_medicaments.hpp"

#include "calendrier/dates.hpp"
#include "commandes/reponses.hpp"
#include "medicaments/rotation.hpp"

namespace kavelo::app {

void rotation_medicaments(RequetePage requete, moteur::EtatFoyer& foyer) {
  auto rotation = foyer.lire([](moteur::Base& b) -> Resultat<Json> {
    moteur::RotationMedicaments r;
    KAVELO_LIRE(r, moteur::rotation_du_foyer(b, moteur::aujourdhui_en_jours()));
    return moteur::ecrire_rotation_medicaments(r);
  });
  repondre(requete, rotation);
}

}  // namespace kavelo::app
