#pragma once
// The checks of a place's review that look at the dwelling itself: flood
// refuge, heating, chimney and boiler, generator, the safety equipment in its
// rooms, the expiry dates of the objects kept there, a flat's lift, brush
// clearing, a dam upstream and a private well.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "inventaire_objets/objet.hpp"
#include "lieux/habitation.hpp"
#include "preparation/catalogue_preparation.hpp"
#include "preparation/revue_habitation.hpp"
#include "preparation/taches_lieu.hpp"
#include "stocks/articles_stock.hpp"

namespace kavelo::moteur {

struct ContexteLogement {
  const CataloguePreparation& catalogue;
  const Habitation& habitation;
  std::span<const TacheLieu> taches;
  std::span<const std::string> choisis;   // the place's chosen scenarios
  std::span<const ArticleStock> stocks;   // the supplies list
  std::span<const objets::Objet> objets;  // kept at the place, not withdrawn
  std::optional<Echeance> ramonage;
  std::optional<Echeance> entretien_chaudiere;
  bool inondable = false;
  bool zone_feu = false;  // a United States wildfire zone contains the place
  std::int64_t aujourdhui = 0;
};

// The levels lived on with no smoke alarm, ascending: from 0 in France, from
// -1 elsewhere; outbuildings and attics left out, an attic's alarm counting
// for its level.
std::vector<std::int64_t> niveaux_sans_detecteur(Territoire territoire,
                                                 std::span<const Piece> pieces);

// From `refuge` to `ramonage` and the boiler, generator and room checks.
std::vector<Recommandation> points_logement(const ContexteLogement& c);

// From the objects' expiries to the private well.
std::vector<Recommandation> points_logement_suite(const ContexteLogement& c);

}  // namespace kavelo::moteur
