#pragma once
// The review of one place: where it stands against the hazards around it and
// what is missing or overdue at home and in the household, as keyed points
// worded for the household's territory, sorted by level. Its callers hold the
// household lock; the only write is the seeding of the place's check-list.

#include <cstdint>
#include <optional>
#include <vector>

#include "base/sql.hpp"
#include "cartes/sites_risque.hpp"
#include "erreur.hpp"
#include "preparation/revue_habitation.hpp"

namespace kavelo::moteur {

// `sites`: the hazard sites, none when the caller has no list; the lookups
// may be empty (none given). A place that does not exist fails with "Lieu
// d'habitation introuvable." / "Place not found.".
Resultat<RevueHabitation> evaluer_habitation(Base& base, std::int64_t habitation_id,
                                             const std::optional<std::vector<SiteRisque>>& sites,
                                             const RechercheZones& zones_inondables,
                                             const RechercheZones& aleas_us);

// Stable: prioritaire, then conseille, then info.
void trier_recommandations(std::vector<Recommandation>& recommandations);

}  // namespace kavelo::moteur
