#pragma once
// The crisis plan of one place for one scenario: where to shelter, the main
// and backup meeting points, the main and backup routes, how the household
// moves, and free notes. One row of `plans_crise` per place and scenario.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/sql.hpp"
#include "ecrivain_json.hpp"
#include "erreur.hpp"
#include "json.hpp"

namespace kavelo::moteur {

struct PlanCrise {
  std::int64_t habitation_id = 0;
  std::string scenario;
  std::string abri;
  std::optional<std::int64_t> destination_id;
  std::optional<std::int64_t> destination_secours_id;
  std::optional<std::int64_t> itineraire_id;  // a map element of genre "trace"
  std::optional<std::int64_t> itineraire_secours_id;
  std::string deplacement;  // "", "pied", "velo" or "voiture"
  std::string notes;

  bool operator==(const PlanCrise&) const = default;
};

// Strict reading: the nine keys, or an array of the nine values in that
// order; `abri`, `deplacement`, `notes` may be missing but never null.
void from_json(const Json& json, PlanCrise& plan);

// {"habitation_id":…,"scenario":…,…,"notes":…}, the nine keys in order.
void ecrire_json_plan_crise(EcrivainJson& json, const PlanCrise& plan);

struct Deplacement {
  std::string_view id;
  std::string_view libelle;
};

// The ways of moving, in the order the page offers them.
const std::array<Deplacement, 3>& deplacements();

// The answer of `catalogue_plans_crise`: the French labels whatever the
// interface language.
std::string ecrire_json_catalogue_plans_crise();

// The stored plan; the empty plan of that place and scenario when there is none.
Resultat<PlanCrise> charger_plan_crise(Base& base, std::int64_t habitation_id,
                                       std::string_view scenario);

// Checks the plan against the household's catalogue, its places, meeting
// points and map tracks, then inserts or replaces it whole, `abri` and
// `notes` trimmed. The first refusal ends it with nothing written.
Resultat<void> enregistrer_plan_crise(Base& base, const PlanCrise& plan);

}  // namespace kavelo::moteur
