#pragma once
// The running crisis operation: at most one, naming the scenario being lived
// through and, optionally, the place concerned. The dashboard, the
// notifications and the logbook read it through lire_operation_en_cours.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/sql.hpp"
#include "ecrivain_json.hpp"
#include "erreur.hpp"

namespace kavelo::moteur {

struct OperationEnCours {
  std::string scenario;
  std::string titre;  // the scenario's label for the household's territory
  std::optional<std::int64_t> habitation_id;
  std::optional<std::string> habitation;  // the place's name, while it exists
  std::string debut;                      // UTC, "YYYY-MM-DD HH:MM:SS"
};

// Starts an operation, or changes the scenario and place of the running one
// (its start stays). The scenario must be one of the catalogue in force.
Resultat<void> demarrer_operation(Base& base, std::string_view scenario,
                                  std::optional<std::int64_t> habitation_id);

// Ends the running operation; no error when none runs.
Resultat<void> terminer_operation(Base& base);

// The running operation, or none. A scenario that no catalogue knows is
// titled "Scénario inconnu" for a French household, "Unknown scenario" otherwise.
Resultat<std::optional<OperationEnCours>> lire_operation_en_cours(Base& base);

// {"scenario","titre","habitation_id","habitation","debut"}, or null.
void ecrire_json_operation(EcrivainJson& json, const std::optional<OperationEnCours>& operation);

}  // namespace kavelo::moteur
