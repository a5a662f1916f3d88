#include "medicaments/commandes_medicaments.hpp"

#include "calendrier/dates.hpp"
#include "commandes/reponses.hpp"
#include "medicaments/rotation.hpp"

namespace kavelo::app {

void rotation_medicaments(RequetePage requete, moteur::EtatFoyer& foyer) {
  // Read on a snapshot of its own, and written there: the text is what is kept.
  auto rotation = foyer.lire([](moteur::Base& b) {
    return moteur::ecrire_rotation_du_foyer(b, moteur::aujourdhui_en_jours());
  });
  if (!rotation) return rejeter(requete, rotation.error());
  requete.canal.succes_json(**rotation);
}

}  // namespace kavelo::app
