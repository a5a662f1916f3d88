#pragma once
// Named places (cities, towns, villages …) found by text in the place
// databases that packs install, and the inhabited place nearest a point.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendrier/territoire.hpp"
#include "erreur.hpp"
#include "json.hpp"

namespace kavelo::moteur {

struct Lieu {
  std::string nom;
  std::string genre;
  double lon = 0;
  double lat = 0;
};

// {"nom","genre","lon","lat"}; a coordinate that is not finite is null.
Json ecrire_json_lieu(const Lieu& lieu);

// The place databases of a territory, in listing order; opens nothing.
std::vector<std::filesystem::path> choisir_bases_lieux(const std::filesystem::path& donnees,
                                                       Territoire territoire);

// One FTS5 prefix phrase per word ("Saint-Malo" gives "Saint"* and "Malo"*);
// words are runs of letters and digits, at most the first 32.
std::vector<std::string> requete_fts_lieux(std::string_view texte);

// The refusal when a territory has no place database.
Refus refus_index_lieux_absent();

// At most 15 places over the databases, best first (rank, then population,
// then shorter name); a place found in two databases at the same spot once.
// Any database failure fails the whole search.
Resultat<std::vector<Lieu>> chercher_lieux(const std::vector<std::filesystem::path>& bases,
                                           const std::vector<std::string>& phrases);

// The inhabited places (city, town, village, hamlet) of one database within
// 0.1° of latitude and 0.15° of longitude of the point, bounds included.
Resultat<std::vector<Lieu>> lieux_proches(const std::filesystem::path& base, double lat, double lon);

// The nearest of the candidates (the earlier one on a tie); none for none.
std::optional<Lieu> lieu_le_plus_proche(double lat, double lon, const std::vector<Lieu>& candidats);

// Great-circle distance in metres on a sphere of radius 6,371,008.8 m.
double distance_haversine(double lat1, double lon1, double lat2, double lon2);

}  // namespace kavelo::moteur
