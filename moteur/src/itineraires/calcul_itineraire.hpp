#pragma once
// The pure parts of a route: the stretches grouped by profile, the requests
// sent to the routing service, its replies read leg by leg (polyline shape,
// manoeuvres, sections), the off-trail stretches in a straight line, and the
// relief analysis over elevation samples (climb, profile, climbing time).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "erreur.hpp"
#include "json.hpp"

namespace kavelo::moteur {

// A point [longitude, latitude] in degrees.
struct PointItineraire {
  double lon = 0, lat = 0;
  bool operator==(const PointItineraire&) const = default;
};

struct EtapeItineraire {
  std::string instruction;
  double longueur_km = 0;
  double duree_s = 0;
  std::uint8_t type_manoeuvre = 0;
  std::uint64_t debut_indice = 0;
  std::uint64_t fin_indice = 0;
  std::optional<std::string> voie;
  std::optional<std::uint8_t> sortie_rond_point;
  bool ferry = false;
  bool hors_piste = false;
};

struct TronconItineraire {
  std::string profil;
  double longueur_km = 0;
  double duree_s = 0;
  std::uint64_t debut = 0;
};

struct Itineraire {
  double longueur_km = 0;
  double duree_s = 0;
  std::vector<PointItineraire> coordonnees;
  std::vector<EtapeItineraire> etapes;
  std::vector<TronconItineraire> troncons;
  bool ferry = false;
  std::optional<double> denivele_positif_m;
  std::optional<double> denivele_negatif_m;
  std::vector<std::pair<double, double>> profil_altitude;
  std::optional<double> duree_relief_s;
};

Json itineraire_en_json(const Itineraire& i);

struct EchantillonAltitude {
  double distance_km = 0;
  double altitude_m = 0;
  std::uint64_t indice = 0;
};

// The route is in English for "en" or a language beginning with "en-".
bool langue_anglaise(const std::optional<std::string>& langue);

// The service's costing of a travel profile: "voiture" auto, "pied"
// pedestrian, "velo" bicycle; any other "profil inconnu : <profil>".
Resultat<std::string> costing_du_profil(std::string_view profil);

// The avoidance polygons as sent: rings of at least 3 points, closed.
nlohmann::json polygones_en_json(const std::vector<std::vector<PointItineraire>>& polygones);

// Stretches k to j - 1 (waypoints k to j) sharing one profile.
struct GroupeTroncons {
  std::size_t debut = 0;  // first stretch
  std::size_t fin = 0;    // one past the last stretch
  std::string profil;
};

// One profile per stretch, from one for all or one each; the stretches
// grouped while their profiles are equal.
Resultat<std::vector<GroupeTroncons>> grouper_troncons(std::size_t points, const std::vector<std::string>& profils);

struct OptionsItineraire {
  bool eviter_ferries = false;
  bool eviter_grands_axes = false;
  bool anglais = false;
};

// The route request of a group: its waypoints, costing and options.
nlohmann::json requete_route(const std::vector<PointItineraire>& points, const std::string& costing,
                             const nlohmann::json& exclusions, const OptionsItineraire& options);

// Appends the off-trail stretch from waypoint a to waypoint b.
void ajouter_hors_piste(Itineraire& i, const PointItineraire& a, const PointItineraire& b, bool anglais);

// Appends every leg of a route reply, its sections under `profil`.
void lire_reponse_route(Itineraire& i, const nlohmann::json& reponse, const std::string& profil, bool anglais);

// Decodes an encoded polyline of precision 6 into [longitude, latitude]
// points; a point whose second value is cut off is dropped.
std::vector<PointItineraire> decoder_polyline(std::string_view texte);

// Great-circle distance in metres (diameter 12742017.6 m).
double distance_itineraire_m(const PointItineraire& a, const PointItineraire& b);

// The elevation of a point (latitude, longitude), none without data.
using AltitudeAuPoint = std::function<std::optional<double>(double lat, double lon)>;

std::vector<EchantillonAltitude> echantillonner_altitudes(const std::vector<PointItineraire>& points,
                                                         const AltitudeAuPoint& altitude);

// Climb and descent with a 3 m hysteresis.
std::pair<double, double> denivele(const std::vector<double>& altitudes);

// Fills the elevation results of a computed route from its samples.
void analyser_relief(Itineraire& i, const std::vector<EchantillonAltitude>& echantillons);

// The outline answered for a reachable-zone reply: its first feature's
// geometry as compact JSON with sorted keys; none without one.
std::optional<std::string> geometrie_zone(const nlohmann::json& reponse);

// The reachable-zone request.
nlohmann::json requete_isochrone(const PointItineraire& point, const std::string& costing, std::uint32_t minutes,
                                 const nlohmann::json& exclusions);

}  // namespace kavelo::moteur
