#pragma once
// A place's check-list tasks as the check-list shows them, and their grouping
// scenario by scenario in the catalogue's order.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/sql.hpp"
#include "ecrivain_json.hpp"
#include "erreur.hpp"
#include "preparation/catalogue_preparation.hpp"
#include "sources/reference_source.hpp"

namespace kavelo::moteur {

struct TacheLieu {
  std::int64_t id = 0;
  std::int64_t habitation_id = 0;
  std::string scenario;
  std::optional<std::string> cle;  // none for a task the household added
  std::string texte;
  std::optional<std::string> fait_le;
  std::optional<ReferenceSource> source;
};

// The tasks of a place by id. A task seeded from an entry that the catalogue
// in force still holds shows that entry's current wording and its source;
// any other shows its stored wording and no source.
Resultat<std::vector<TacheLieu>> lister_taches_habitation(Base& base, std::int64_t habitation_id);

struct GroupeTaches {
  Scenario scenario;
  std::vector<TacheLieu> taches;  // by id
  std::int64_t faites = 0;        // tasks with a date set
};

// One group per catalogue scenario, in catalogue order, that is among the
// chosen keys, each taking its tasks out of `taches`; what is left there (the
// tasks of scenarios not chosen or unknown) stays with the caller.
std::vector<GroupeTaches> grouper_taches_par_scenario(std::span<const Scenario> scenarios,
                                                      const std::vector<std::string>& choisis,
                                                      std::vector<TacheLieu>& taches);

// {"id","habitation_id","scenario","cle","texte","source","fait_le"}.
void ecrire_json_tache_lieu(EcrivainJson& json, const TacheLieu& tache);

// The check-list answer: [{"scenario":{…},"taches":[…],"faites":n}, …].
std::string ecrire_json_groupes_taches(const std::vector<GroupeTaches>& groupes);

}  // namespace kavelo::moteur
