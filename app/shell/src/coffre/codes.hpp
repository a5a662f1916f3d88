#pragma once
// Choosing the lock code and the duress code, and the request to give up the
// lock code. The lock code protects the vault key: changing it seals the key
// anew, in two phases that keep the former seal until the lock record holds
// the new code. Every check of the current code counts failures with the same
// counter and waits as unlocking.

#include <functional>
#include <optional>
#include <string_view>

#include "coffre/coffre.hpp"
#include "coffre/verrou.hpp"
#include "commandes/requete.hpp"
#include "erreur.hpp"

namespace kavelo::app {

// The points of a change of lock code where a file has just been written.
enum class EtapeChangementCode {
  SceauEcrit,   // coffre.json holds the new seal (and the former one as `precedent`)
  VerrouEcrit,  // verrou.json holds the new code
};

struct SuitesChangementCode {
  // Brings the personal data back when the change opened the vault.
  std::function<void()> rouvrir_donnees;
  // Told once each point is on disk.
  std::function<void(EtapeChangementCode)> apres_etape;
};

// Sets or replaces the lock code, inside the vault's reservation: length,
// wait, current code (counted), duress code; only then the new seal, the
// lock record, and the removal of the former seal and protection. A failure
// after the new seal puts coffre.json back as it was read. When coffre.json
// exists but the vault is closed, its key is first opened with `actuel` (or
// with `nouveau` when no lock code is set, a failure then counting).
Resultat<void> changer_code_verrou(std::optional<std::string_view> actuel, std::string_view nouveau,
                                   Verrou& verrou, Coffre& coffre,
                                   const SuitesChangementCode& suites);

// Sets, replaces or (none, or only white space) removes the duress code,
// after the current lock code has been checked.
Resultat<void> changer_code_contrainte(std::string_view actuel,
                                       std::optional<std::string_view> contrainte, Verrou& verrou);

// The only answer to removing the lock code on a computer.
Erreur refus_retrait_code();

// Page commands, asynchronous: definir_code_verrou {actuel, nouveau},
// definir_code_contrainte {actuel, contrainte}, retirer_code_verrou {actuel}.
void definir_code_verrou(RequetePage requete);
void definir_code_contrainte(RequetePage requete);
void retirer_code_verrou(RequetePage requete);

}  // namespace kavelo::app
