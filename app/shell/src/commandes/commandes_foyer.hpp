#pragma once
// The household commands take the household's shared state as their
// parameter `foyer`; this adapter looks it up for the dispatcher's table.

#include "base/etat_foyer.hpp"
#include "commandes/requete.hpp"
#include "noyau/etats.hpp"

namespace kavelo::app {

template <void (*Commande)(RequetePage, moteur::EtatFoyer&)>
void avec_foyer(RequetePage requete) {
  moteur::EtatFoyer* foyer = etat_commande<moteur::EtatFoyer>(requete, "foyer");
  if (foyer == nullptr) return;
  Commande(std::move(requete), *foyer);
}

}  // namespace kavelo::app
