#pragma once
// Everything between the program and the routing service: its start on
// demand (the configuration written from the packaged one into a private
// folder, its log and pid file, the wait until it answers), one request and
// its reply, and the program the service is.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "erreur.hpp"
#include "itineraires/etat_itineraires.hpp"

namespace kavelo::app {

inline constexpr std::uint16_t kPortItineraires = 8095;

// The program: TEMBRA_ITINERAIRES as it stands, else
// outils/itineraires/tembra_itineraires (data root, then beside the program).
std::optional<std::filesystem::path> trouver_programme_itineraires(const std::filesystem::path& racine);

// The written configuration: the packaged one with the service's members
// set (tile folder, its archive, log type, listening address, local socket
// names in the configuration folder). Refused when the file or a member on
// one of those paths is neither an object nor null.
Resultat<nlohmann::json> completer_configuration(nlohmann::json emballee, const std::filesystem::path& tuiles,
                                                 const std::filesystem::path& dossier);

// Pretty-printed with two spaces, keys in ascending byte order, no line break at the end.
std::string texte_configuration(const nlohmann::json& configuration);

// Starts the service when it is not running and waits until it answers,
// then sends `requete` to `/<action>` and gives the reply's JSON. Blocks the
// calling thread: callers run it on the blocking pool.
Resultat<nlohmann::json> gerer_service_itineraires(EtatItineraires& etat, std::string_view action,
                                                   const nlohmann::json& requete);

}  // namespace kavelo::app
