#pragma once
// The accept loop of the local-network TCP services (household sync,
// file transfer): peers off the local network are closed at once, the
// connections served at once are bounded (in all and per peer address), and
// each accepted connection is served on a thread of its own.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "reseau_local.hpp"

namespace kavelo::plateforme {

struct LimitesAccueil {
  std::size_t simultanees = 4;
  // 0: no bound per address.
  std::size_t par_adresse = 0;
};

// The household sync serves 4 connections at once, the file transfer 8;
// both at most 2 from one address, so that a peer holding places open
// cannot keep the honest devices out.
inline constexpr LimitesAccueil kAccueilSynchro{4, 2};
inline constexpr LimitesAccueil kAccueilTransfert{8, 2};

// Shared by the loop and its connection threads, which outlive it.
struct Accueil {
  std::atomic<std::size_t> actives{0};
  std::atomic<std::uint64_t> hors_reseau{0};
  std::mutex verrou;
  struct Ordre {
    bool operator()(const AdresseIp& a, const AdresseIp& b) const;
  };
  std::map<AdresseIp, std::size_t, Ordre> par_adresse;  // by IP, under `verrou`
};

using ServirConnexion = std::function<void(std::unique_ptr<ConnexionTcp>)>;

// Until `arret` is set: waits up to 200 ms at a time for a connection;
// closes it when `arret` was set meanwhile, when its peer is not local, or
// when a bound is reached; otherwise serves it on a new thread. A thread
// that cannot be started closes its connection and the loop goes on. Ends
// by closing the listener.
void accepter_connexions_locales(std::unique_ptr<EcouteTcp> ecoute, const std::atomic<bool>& arret,
                                 LimitesAccueil limites, std::shared_ptr<Accueil> accueil,
                                 ServirConnexion servir);

}  // namespace kavelo::plateforme
