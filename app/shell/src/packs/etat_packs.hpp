#pragma once
// The shared pack state: the terminal's paths, the built-in catalogue read
// once at start-up, the trusted signers, the single download slot and the
// flag that asks the running download to stop.

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "json.hpp"
#include "noyau/chemins.hpp"
#include "packs/catalogue.hpp"
#include "packs/signature.hpp"

namespace kavelo::moteur {
class EtatFoyer;
}

namespace kavelo::app {

struct EtatPacks {
  EtatPacks(Chemins c, moteur::packs::Catalogue cat, std::span<const moteur::packs::Signataire> s)
      : chemins(std::move(c)), catalogue(std::move(cat)), signataires(s) {}

  const Chemins chemins;
  const moteur::packs::Catalogue catalogue;  // never changes: read without the lock
  const std::span<const moteur::packs::Signataire> signataires;

  mutable std::mutex verrou;
  std::optional<std::string> telechargement_en_cours;  // behind `verrou`
  std::atomic<bool> annulation{false};
  // The program stops: no download starts any more, and the running one is cancelled.
  std::atomic<bool> arret{false};
};

// The built-in catalogue, or "catalogue des packs (packs.json): <error>".
Resultat<moteur::packs::Catalogue> lire_catalogue_integre();

// The catalogue view for a territory code ("fr", "us", "uk").
Json construire_etat_packs(const EtatPacks& etat, std::string_view territoire);

// The household's territory code, read under the household lock for that
// read only; an unreadable territory is France's, without an error.
std::string_view code_territoire_packs(moteur::EtatFoyer& foyer);

// Asks the running download to stop; it does not wait.
void signaler_annulation_pack(EtatPacks& etat);
// The stop's step: no download starts after it, and the running one is cancelled.
void arreter_telechargements_packs(EtatPacks& etat);

// At start-up: links the recorded card's files into the data folder, on a
// detached thread; a failure is one line on the error stream.
void lancer_tache_liens_carte(const Chemins& chemins);

}  // namespace kavelo::app
