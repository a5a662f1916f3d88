#pragma once
// The routing service's HTTP interface over one read-only graph: GET
// /status, POST /route and POST /isochrone, with bounds on every request so
// that each one it accepts ends. Replies and errors are JSON objects with
// their keys in ascending order; a refused request is {"error": <text>}.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "erreur.hpp"
#include "graphe/graphe.hpp"
#include "recherche/recherche.hpp"

namespace kavelo::itineraires {

inline constexpr std::size_t kCorpsMax = 16 * 1024 * 1024;
inline constexpr std::size_t kLieuxMax = 500;
inline constexpr std::size_t kSommetsMax = 100'000;
inline constexpr double kMinutesMax = 600;
inline constexpr double kRayonAccrochageM = 5000;

struct ReponseService {
  int statut = 200;
  std::string corps;
  double duree_recherche_ms = 0;  // spent in the graph searches
};

class Service {
 public:
  Service(Graphe graphe, unsigned fils) : graphe_(std::move(graphe)), espaces_(fils) {}
  const Graphe& graphe() const { return graphe_; }
  ReponseService traiter(std::string_view methode, std::string_view chemin, std::string_view corps);
  ReponseService route(std::string_view corps);
  ReponseService isochrone(std::string_view corps);

 private:
  Graphe graphe_;
  ReserveEspaces espaces_;
};

// What the service reads of its configuration.
struct ConfigurationService {
  std::filesystem::path dossier_tuiles;
  std::uint32_t adresse = 0;  // IPv4, host order, in 127.0.0.0/8
  std::uint16_t port = 0;
};

Resultat<ConfigurationService> lire_configuration(const std::filesystem::path& fichier);

// One line of the service's log on standard output: its start, its graph,
// its failures; never a request's body or a coordinate.
void journal_itineraires(const std::string& ligne);

// The reply {"error": <text>} with its status.
ReponseService refus_itineraires(int statut, const std::string& texte);

}  // namespace kavelo::itineraires
