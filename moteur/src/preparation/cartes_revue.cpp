#include "preparation/cartes_revue.hpp"

#include "cartes/bases_carte.hpp"
#include "cartes/zones.hpp"
#include "preparation/aleas_carte.hpp"

#include "dossier_borne.hpp"

namespace kavelo::moteur {

std::vector<BaseLecture> ouvrir_base_aleas_us(const std::filesystem::path& donnees) {
  std::vector<BaseLecture> bases;
  const std::filesystem::path chemin = donnees / "carte" / "aleas-us.sqlite";
  // Never through a link out of the map folder.
  if (!fichier_dans_dossier(donnees / "carte", chemin)) return bases;
  auto base = compter_zones(chemin);
  if (base) bases.push_back(std::move(*base));
  return bases;
}

CartesRevue preparer_cartes_revue(const std::filesystem::path& donnees) {
  CartesRevue cartes;
  cartes.sites = charger_sites_a_risque(donnees);
  cartes.zones_inondables = recherche_zones(ouvrir_bases_zones_inondables(donnees));
  std::vector<BaseLecture> aleas = ouvrir_base_aleas_us(donnees);
  if (!aleas.empty()) cartes.aleas_us = recherche_zones(std::move(aleas));
  return cartes;
}

}  // namespace kavelo::moteur
