#pragma once
// The household sync worker: while this device belongs to a household with
// sync on, it announces itself on the local network every 5 s, hears the
// other devices of the household, keeps a sync server on TCP 48871, and
// opens a session to each device that holds other rows and a greater device
// number. Started, restarted and stopped from the registry alone.

#include <memory>
#include <string>

#include "liaison/etat_liaison.hpp"

namespace kavelo::app {

// The name of a device nobody named, in the interface language.
inline constexpr std::string_view kNomParDefaut = "Ordinateur";
inline constexpr std::string_view kNomParDefautAnglais = "Computer";

// Makes the worker match the registry: starts, restarts with a new key,
// stops and waits for, or leaves it. A thread the system refuses is the
// failure: no worker then runs.
[[nodiscard]] Resultat<void> lancer_travailleur_liaison(const std::shared_ptr<EtatLiaison>& etat);
// The same for a change made while the program runs: a refusal is said on
// the error stream, and the next change or start tries again.
void relancer_travailleur_liaison(const std::shared_ptr<EtatLiaison>& etat);
// Stops the worker and waits for it: once it is, no session of the household
// it served applies a row (each batch checks the stop under the household's
// write lock). The next start or change starts it again.
void arreter_service_synchro(EtatLiaison& etat);

// The worker's body; returns once `arret` is set.
void service_synchro_foyer(std::shared_ptr<EtatLiaison> etat, Cle32 cle,
                           std::shared_ptr<moteur::reseau_local::ArretSession> arret);

// The name this device announces: the registry's, the call sign of the
// settings (40 characters at most), or "Ordinateur" ("Computer" in English).
std::string nom_appareil(EtatLiaison& etat);

// At exit and at the wipe: the pairing thread stopped and waited for, then
// the worker told to stop, not waited for (a client session in progress is
// cut at once). At exit (`fermeture`), a join by number gives up as well.
void arreter_liaison(EtatLiaison& etat, bool fermeture);

// After an unlock or a restore: the registry read again, and the worker
// stopped and started afresh (a restore may have changed the database that
// holds the device number).
void recharger_liaison(const std::shared_ptr<EtatLiaison>& etat);

}  // namespace kavelo::app
