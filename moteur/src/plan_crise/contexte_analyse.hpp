#pragma once
// What the analysis of a place's crisis plans gathers once and shares
// between its scenarios: the place's position, the family plan's meeting
// places usable from it, the map tracks and the household's catalogue.
// The risk layers the caller hands over are added with the checks.

#include <optional>
#include <vector>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "lieux/habitation.hpp"
#include "plan_familial/elements_carte.hpp"
#include "plan_familial/plan_familial.hpp"
#include "preparation/catalogue_preparation.hpp"
#include "sources/reference_source.hpp"

namespace kavelo::moteur {

struct ContexteAnalyse {
  std::optional<Position> position;   // only when the place has both coordinates
  std::vector<RendezVousVue> points;  // tied to no place or to this one, plan order
  std::vector<ElementCarte> traces;   // "itineraire" tracks first, each group by id
  const CataloguePreparation* catalogue = nullptr;
};

// The caller holds the household lock. The first failure is returned.
Resultat<ContexteAnalyse> preparer_contexte_analyse(Base& base, const Habitation& habitation);

}  // namespace kavelo::moteur
