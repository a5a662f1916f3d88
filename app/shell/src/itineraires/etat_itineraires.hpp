#pragma once
// The routing state: the routing service started on demand (a child process
// listening on 127.0.0.1:8095), the moment of its last use, and the HTTP
// client that talks to it. Lock order: `service`, then `dernier_usage`.

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>

#include "assistant/serveur_llama.hpp"
#include "client_http.hpp"

namespace kavelo::app {

// The waits of a start and of the service's exchanges. The program keeps
// these values; tests shorten them.
struct DelaisItineraires {
  std::chrono::milliseconds pret{60'000};   // readiness, from the start
  std::chrono::milliseconds pause{200};     // between two probes
  // A probe of its own, short: a listener that never answers must not hold
  // a probe for the exchanges' 120 s.
  plateforme::DelaisClientHttp sonde{std::chrono::milliseconds(1000),
                                     std::chrono::milliseconds(2000),
                                     std::chrono::milliseconds(2000)};
  // Every exchange: 30 s to connect, 120 s from start to end of the reply.
  plateforme::DelaisClientHttp echange{std::chrono::milliseconds(30'000),
                                       std::chrono::milliseconds(120'000),
                                       std::chrono::milliseconds(120'000)};
};

struct EtatItineraires {
  EtatItineraires(std::filesystem::path racine, std::filesystem::path donnees,
                  DelaisItineraires delais = {});
  EtatItineraires(const EtatItineraires&) = delete;
  EtatItineraires& operator=(const EtatItineraires&) = delete;
  // The last release stops a service still running.
  ~EtatItineraires();

  const std::filesystem::path racine;   // holds `outils`
  const std::filesystem::path donnees;  // the data directory
  const DelaisItineraires delais;
  const plateforme::ClientHttp client_http;

  std::mutex verrou_service;  // held for a whole start
  std::optional<ProcessusOutil> service;

  std::mutex verrou_dernier_usage;
  std::optional<std::chrono::steady_clock::time_point> dernier_usage;

  // Stops waiting for the service's lock: a start in progress reads it
  // between two probes and gives up.
  std::atomic<int> arrets_demandes{0};

  void noter_usage();
};

// Takes the running service out of its slot and stops it (kill, wait, its
// pid file removed when it names it), then clears the last use. A start in
// progress gives up at its next probe, so this waits one probe at most.
// Called before packs, updates or a provisioning file are installed, and at exit.
void arreter_service_itineraires(EtatItineraires& etat);

// One tick of the idle watchdog: stops a service unused for longer than
// `limite`, unless a start or a stop holds its lock (the next tick looks again).
void verifier_inactivite_itineraires(EtatItineraires& etat, std::chrono::seconds limite);

}  // namespace kavelo::app
