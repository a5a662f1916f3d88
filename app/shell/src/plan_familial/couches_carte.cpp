#include "plan_familial/couches_carte.hpp"

#include "cartes/bases_carte.hpp"
#include "cartes/sites_risque.hpp"
#include "preparation/aleas_carte.hpp"
#include "relief/commandes_relief.hpp"

namespace kavelo::app {

moteur::CouchesRisque couches_risque_carte(const std::filesystem::path& donnees) {
  moteur::CouchesRisque couches;
  couches.sites = moteur::charger_sites_a_risque(donnees);
  auto bases = moteur::ouvrir_bases_zones_inondables(donnees);
  // One read transaction per database for the whole command: a lookup then
  // takes no file lock of its own, and the analysis makes hundreds of them.
  // It ends when the databases close with the lookup.
  if (bases) {
    for (moteur::BaseLecture& b : *bases) (void)b.base().executer("BEGIN");
  }
  couches.zones = moteur::recherche_zones(std::move(bases));
  couches.altitude = recherche_altitude_relief();
  return couches;
}

}  // namespace kavelo::app
