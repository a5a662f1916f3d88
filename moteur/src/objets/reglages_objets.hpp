#pragma once
// The household's own settings per genre and format (table
// `objets_reglages`): the unit weight, energy and volume that override the
// built-in values when objects are loaded, and the household's notes.

#include <optional>
#include <string>
#include <vector>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "json.hpp"

namespace kavelo::moteur::objets {

struct ReglageObjet {
  std::string genre;
  std::string format;  // the effective format; empty for a genre without formats
  std::optional<double> poids_g;
  std::optional<double> kcal;
  std::optional<double> volume_l;
  std::string notes;
};

void to_json(Json& json, const ReglageObjet& r);
void from_json(const Json& json, ReglageObjet& r);

// Every setting, by genre then format; the caller holds the household lock.
Resultat<std::vector<ReglageObjet>> lister_reglages_objets(Base& base);

}  // namespace kavelo::moteur::objets
