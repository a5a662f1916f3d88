#pragma once
// What the analysis of a place's crisis plans gathers once and shares
// between its scenarios: the place's position, the family plan's meeting
// places usable from it, the map tracks, the household's catalogue and the
// risk layers the caller hands over.

#include <optional>
#include <vector>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "lieux/habitation.hpp"
#include "plan_crise/couches_risque.hpp"
#include "plan_crise/trace.hpp"
#include "cartes/elements_carte.hpp"
#include "plan_familial/plan_familial.hpp"
#include "preparation/catalogue_preparation.hpp"
#include "sources/reference_source.hpp"

namespace kavelo::moteur {

struct ContexteAnalyse {
  std::optional<Position> position;   // only when the place has both coordinates
  std::vector<RendezVousVue> points;  // tied to no place or to this one, plan order
  std::vector<ElementCarte> traces;   // "itineraire" tracks first, each group by id
  std::vector<TraceLue> traces_lues;  // each track's points and length, read once
  const CataloguePreparation* catalogue = nullptr;
  CouchesRisque couches;
};

// The caller holds the household lock. The first failure is returned. The
// zones lookup answers each position once: the flood scenarios of a place
// look at the same points.
Resultat<ContexteAnalyse> preparer_analyse_plans_crise(Base& base, const Habitation& habitation,
                                                       CouchesRisque couches);

}  // namespace kavelo::moteur
