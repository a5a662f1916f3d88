#pragma once
// The articles of the members' grab bags: one row of `sac_articles` per
// article, in a member's full bag or, for an adult, light bag. An article
// keeps only what its nature allows: an expiry for a perishable item, litres
// for water, an energy date for a powered item, a cell set for an item that
// runs on cells and a battery model for one with a built-in battery.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "json.hpp"

namespace kavelo::moteur {

// The cell sizes accepted, compared exactly.
inline constexpr std::string_view kFormatsPiles[] = {"C",     "D",      "AA",     "9V",    "AAA",
                                                     "18650", "dynamo", "CR2032", "CR123A"};

// The set of cells of a device that runs on cells.
struct PilesAppareil {
  std::string format;
  std::string chimie;
  std::int64_t par_jeu = 0;   // cells in one set
  std::int64_t rechange = 0;  // spare cells kept with the device
  std::optional<double> heures_par_jeu;
  std::optional<double> consommation_ma;
};
void to_json(Json& json, const PilesAppareil& piles);
void from_json(const Json& json, PilesAppareil& piles);

struct ArticleSac {
  std::optional<std::int64_t> id;
  std::int64_t membre_id = 0;
  std::string nom;
  double quantite = 1;
  std::optional<double> poids_g;  // one unit
  std::optional<std::string> peremption;
  bool present = false;
  std::optional<double> litres;  // one unit
  std::optional<std::string> energie_le;
  std::optional<PilesAppareil> piles;
  std::optional<std::string> batterie_modele;
  bool confie = false;  // carried by the member's carrier
  bool leger = false;   // light bag; fixed when the article is created
};
// A JSON object, or an array of the thirteen values (the first seven needed).
void from_json(const Json& json, ArticleSac& article);

// Saves one article (inserts without id, updates with one) and gives its id.
// Refuses a quantity that is not a finite number of 0 or more, an unknown
// cell size and an id that names no article; the row and its cell columns
// are written inside the caller's transaction.
Resultat<std::int64_t> sauver_article_sac(Base& base, const ArticleSac& article);

// Deletes one article; an unknown id is no error.
Resultat<void> supprimer_article_sac(Base& base, std::int64_t id);

}  // namespace kavelo::moteur
