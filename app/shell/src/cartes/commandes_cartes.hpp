#pragma once
// The household's own map elements (points, zones, tracks): listing, saving,
// deleting, and their GPX import and export.

#include <cstdint>
#include <functional>

#include "base/etat_foyer.hpp"
#include "commandes/requete.hpp"
#include "cartes/elements_carte.hpp"

namespace kavelo::app {

// The radio station's side of the map elements: share an element and get
// its radio object's key, withdraw a key. Empty while no radio sharing is
// built; the commands then keep the elements without re-sharing.
struct PartageRadioCarte {
  std::function<Resultat<std::uint64_t>(const moteur::ElementCarte&)> partager;
  std::function<Resultat<void>(std::uint64_t)> retirer;
};
PartageRadioCarte& partage_radio_carte();

// The station's refusal for a key it does not hold: the object is then
// already withdrawn.
inline constexpr std::string_view kObjetPosteIntrouvable = "Point ou zone introuvable.";

void elements_carte(RequetePage requete, moteur::EtatFoyer& foyer);
void enregistrer_element_carte(RequetePage requete, moteur::EtatFoyer& foyer);
void supprimer_element_carte(RequetePage requete, moteur::EtatFoyer& foyer);

// Asynchronous: each starts its task on the task pool.
void lancer_importer_gpx(RequetePage requete);
void lancer_exporter_gpx(RequetePage requete);

}  // namespace kavelo::app
