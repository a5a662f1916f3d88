#pragma once
// The household's conducts and special needs as the page reads and sets them.

#include "base/etat_foyer.hpp"
#include "commandes/requete.hpp"

namespace kavelo::app {

// {conduites: [..]}: stores them; null.
void definir_conduites(RequetePage requete, moteur::EtatFoyer& foyer);
// The stored special needs, in their fixed order.
void besoins_particuliers(RequetePage requete, moteur::EtatFoyer& foyer);
// {besoins: [..]}: stores them and re-seeds every place's check-list; null.
void definir_besoins_particuliers(RequetePage requete, moteur::EtatFoyer& foyer);

}  // namespace kavelo::app
