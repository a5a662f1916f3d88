#pragma once
// The map layers the crisis-plan checks consult (hazard sites, flood zones,
// elevation) and the wording of what they find there.

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "calendrier/territoire.hpp"
#include "cartes/sites_risque.hpp"
#include "json.hpp"
#include "preparation/catalogue_preparation.hpp"
#include "preparation/revue_habitation.hpp"
#include "sources/reference_source.hpp"

namespace kavelo::moteur {

// Altitude in metres at (longitude, latitude); none outside the installed data.
using RechercheAltitude = std::function<std::optional<double>(double, double)>;

// What the caller hands to the analysis. An empty lookup is an absent one;
// a zones lookup that answers none has failed, and counts as absent.
struct CouchesRisque {
  std::optional<std::vector<SiteRisque>> sites;  // none when they could not be loaded
  RechercheZones zones;
  RechercheAltitude altitude;
};

double distance_positions_km(const Position& a, const Position& b);

// The sites that concern a position for the scenario, in list order: for
// "nucleaire" the nuclear sites within their radius (the catalogue's default
// without one), for "industriel" the industrial sites within 10 km.
std::vector<const SiteRisque*> sites_concernes(std::string_view scenario,
                                               const std::vector<SiteRisque>& sites,
                                               const Position& position,
                                               const CataloguePreparation& catalogue);

bool site_industriel(const SiteRisque& site);

// "le site Seveso « X »", "the COMAH site “X”", "l'installation nucléaire"…
std::string libeller_site(const SiteRisque& site, Territoire territoire);

// {"genre":…,"nom":…}
Json site_en_json(const SiteRisque& site);

// The kinds (and names) of the zones, each text once, joined by ", ".
std::string decrire_zones_inondables(const std::vector<ZoneCarte>& zones, Territoire territoire);

// The wording helpers of the checks: each "{}" of the model replaced by the
// next value; a height in whole metres ("12 m"), customary units first in
// the United States; a distance in kilometres as English texts give it
// ("6.2 mi (10 km)").
std::string remplir(std::string_view modele, std::initializer_list<std::string_view> valeurs);
std::string hauteur_texte(double metres, Territoire territoire);
std::string distance_anglaise(double km);

}  // namespace kavelo::moteur
