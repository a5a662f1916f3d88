#include "plan_familial/couches_carte.hpp"

#include "cartes/bases_carte.hpp"
#include "cartes/sites_risque.hpp"
#include "preparation/aleas_carte.hpp"

namespace kavelo::app {

moteur::CouchesRisque couches_risque_carte(const std::filesystem::path& donnees) {
  moteur::CouchesRisque couches;
  couches.sites = moteur::charger_sites_a_risque(donnees);
  couches.zones = moteur::recherche_zones(moteur::ouvrir_bases_zones_inondables(donnees));
  return couches;
}

}  // namespace kavelo::app
