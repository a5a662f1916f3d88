#include "itineraires/etat_itineraires.hpp"

namespace kavelo::app {

namespace fs = std::filesystem;
using Horloge = std::chrono::steady_clock;

EtatItineraires::EtatItineraires(fs::path r, fs::path d, DelaisItineraires de)
    : racine(std::move(r)), donnees(std::move(d)), delais(de), client_http(de.echange) {}

EtatItineraires::~EtatItineraires() { arreter_service_itineraires(*this); }

void EtatItineraires::noter_usage() {
  std::lock_guard garde(verrou_dernier_usage);
  dernier_usage = Horloge::now();
}

void arreter_service_itineraires(EtatItineraires& etat) {
  etat.arrets_demandes.fetch_add(1);
  {
    std::lock_guard service(etat.verrou_service);
    arreter_processus_outil(etat.service);
    std::lock_guard usage(etat.verrou_dernier_usage);
    etat.dernier_usage.reset();
  }
  etat.arrets_demandes.fetch_sub(1);
}

namespace {

bool inactif_depuis(const EtatItineraires& etat, std::chrono::seconds limite) {
  if (!etat.dernier_usage) return false;
  const auto maintenant = Horloge::now();
  return maintenant > *etat.dernier_usage && maintenant - *etat.dernier_usage > limite;
}

}  // namespace

void verifier_inactivite_itineraires(EtatItineraires& etat, std::chrono::seconds limite) {
  {
    std::lock_guard usage(etat.verrou_dernier_usage);
    if (!inactif_depuis(etat, limite)) return;
  }
  std::unique_lock service(etat.verrou_service, std::try_to_lock);
  if (!service.owns_lock()) return;
  // A request that began meanwhile keeps the service.
  std::lock_guard usage(etat.verrou_dernier_usage);
  if (!inactif_depuis(etat, limite)) return;
  arreter_processus_outil(etat.service);
  etat.dernier_usage.reset();
}

}  // namespace kavelo::app
