#pragma once
// What the household autonomy asks of the needs calculators: the
// household's resources, and the needs of its members for one day set
// against them. The needs engine provides them; until it is built the
// commands that need them are not in the dispatcher, and tests give a
// double. The site resources read the same interface.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/sql.hpp"
#include "calendrier/territoire.hpp"
#include "erreur.hpp"
#include "membres/membres.hpp"
#include "stocks/articles_stock.hpp"

namespace kavelo::moteur {

// The household's needs over one day and how long its resources cover them.
struct BesoinsDuJour {
  double litres_eau_par_jour = 0;
  double kcal_par_jour = 0;
  // Days the water, and the food, last with no end of period; none when
  // there is no daily need to cover.
  std::optional<double> jours_eau;
  std::optional<double> jours_nourriture;
  std::uint64_t articles_sans_kcal = 0;  // food in stock with no kcal figure
};

class CalculsBesoins {
 public:
  virtual ~CalculsBesoins() = default;

  // The household's resources: the stock articles, each with its date taken
  // as the declared expiry else the estimated one, then the objects kept at
  // the main place shaped as stock articles.
  virtual Resultat<std::vector<ArticleStock>> evaluer_besoins_foyer(Base& base) const = 0;

  // The members' needs for `jours` days from the day number `aujourdhui`,
  // in `territoire`, against `ressources`.
  virtual Resultat<BesoinsDuJour> calculer_besoins_membres(Territoire territoire,
                                                           std::span<const Membre> membres,
                                                           std::span<const ArticleStock> ressources,
                                                           double jours,
                                                           std::int64_t aujourdhui) const = 0;
  // True when the answers depend on nothing but the database's committed
  // state and the day: only then may a reader keep them until the next save.
  virtual bool reponses_memorisables() const { return false; }
};

// A reserve of the main place's inventory (a place, genre and format) as a
// line of the resources at the recent pace.
struct GroupeReserve {
  std::int64_t habitation_id = 0;
  std::string genre;
  std::string format;
};

struct ReserveRecente {
  ArticleStock article;  // the reserve shaped as a stock article
  double consomme = 0;   // net use over the window
  GroupeReserve groupe;
};

// The reserves of the main place with their use over the last `fenetre`
// days; the objects subsystem provides it.
class ReservesRecentes {
 public:
  virtual ~ReservesRecentes() = default;
  virtual Resultat<std::vector<ReserveRecente>> consommations_recentes(
      Base& base, std::int64_t fenetre) const = 0;
  // True when the answers depend on nothing but the database's committed
  // state and the day: only then may a reader keep them until the next save.
  virtual bool reponses_memorisables() const { return false; }
};

}  // namespace kavelo::moteur
