#pragma once
// What the household recorded that belongs only to its old territory once it
// chooses another: scenarios of its places, done check-list tasks, crisis
// plans, the running operation. The list is computed before the change, kept
// after it under the setting `changement_territoire`, and read back keeping
// only what still exists. Nothing listed is ever deleted or rewritten here.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/sql.hpp"
#include "calendrier/territoire.hpp"
#include "erreur.hpp"
#include "json.hpp"

namespace kavelo::moteur {

inline constexpr std::string_view kCleChangementTerritoire = "changement_territoire";

struct ElementAncienTerritoire {
  std::string genre;  // "scenario", "consigne", "plan-crise", "operation"
  std::optional<std::int64_t> habitation_id;
  std::optional<std::string> habitation;
  std::string scenario;
  std::string titre;  // in the old catalogue; the id when it has none
  std::optional<std::int64_t> tache_id;
  std::optional<std::string> texte;  // the old catalogue's text of a task
  // False only for a task whose key the new catalogue words otherwise.
  bool retire = true;

  bool operator==(const ElementAncienTerritoire&) const = default;
};

struct ChangementTerritoire {
  std::string ancien;
  std::string nouveau;
  std::vector<ElementAncienTerritoire> elements;

  bool operator==(const ChangementTerritoire&) const = default;
};

void to_json(Json& json, const ElementAncienTerritoire& e);
void from_json(const Json& json, ElementAncienTerritoire& e);
void to_json(Json& json, const ChangementTerritoire& c);
void from_json(const Json& json, ChangementTerritoire& c);

// The preview of a change to `nouveau`, from the territory stored now. The
// caller holds the household lock.
Resultat<ChangementTerritoire> apercu_ancien_territoire(Base& base, Territoire nouveau);

// The stored pending change with only the elements that still exist; none
// when there is none, when it describes another territory than the current
// one, or when nothing listed is left. The stored setting is not touched.
Resultat<std::optional<ChangementTerritoire>> changement_territoire_restant(Base& base);

}  // namespace kavelo::moteur
