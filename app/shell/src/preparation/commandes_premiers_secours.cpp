#include "preparation/commandes_premiers_secours.hpp"

#include "calendrier/territoire.hpp"
#include "commandes/reponses.hpp"
#include "preparation/premiers_secours.hpp"

namespace kavelo::app {

void premiers_secours(RequetePage requete, moteur::EtatFoyer& foyer) {
  const auto territoire =
      foyer.lire([](moteur::Base& base) { return moteur::territoire_du_foyer(base); });
  if (!territoire) return rejeter(requete, territoire.error());
  const auto jeu = moteur::jeu_premiers_secours(*territoire);
  if (!jeu) return rejeter(requete, jeu.error());
  if (*jeu == nullptr) return repondre_null(requete);
  repondre_json(requete, Json(**jeu));
}

}  // namespace kavelo::app
