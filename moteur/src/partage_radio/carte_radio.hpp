#pragma once
// What a household shares of its map over the radio: the checks a point, a
// zone and a route pass before they become radio objects, the reading of a
// map element into one, and the codes of their words. Pure: the station is
// not touched here.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "erreur.hpp"
#include "json.hpp"
#include "message/contenu.hpp"
#include "cartes/elements_carte.hpp"

namespace kavelo::moteur::partage_radio {

using kavelo::radio::CorpsObjet;
using kavelo::radio::PointObjet;
using kavelo::radio::TrajetObjet;
using kavelo::radio::ZoneObjet;

inline constexpr std::size_t kMaxNomObjet = 60;
inline constexpr std::size_t kMaxNoteObjet = 160;
inline constexpr std::size_t kMaxTexteSpot = 40;
inline constexpr std::size_t kMaxAttribut = 24;
inline constexpr std::size_t kMaxAttributs = 6;
inline constexpr std::size_t kMaxSommetsPartages = 200;
inline constexpr std::size_t kMaxSommetsElement = 40;
inline constexpr std::size_t kMaxPointsPartages = 25;

// The page's spot details: every member optional, texts only.
struct InfosSpotSaisie {
  std::string etat;
  std::string gravite;
  std::string fiabilite;
  std::string acces;
  std::string quantite;
  std::string horaires;
  std::string contact;
  std::vector<std::string> attributs;
};
// A member that is null or not a text (a list of texts for `attributs`) is
// refused; other members are ignored.
Resultat<InfosSpotSaisie> lire_infos_spot(const Json& json);

// Exact, case-sensitive; an unknown word is 0 ("autre").
std::uint8_t code_categorie_point(std::string_view mot);
std::uint8_t code_categorie_zone(std::string_view mot);
// "profil inconnu : <mot>" for any other word.
Resultat<std::uint8_t> coder_profil(std::string_view mot);

// Minutes since 1970 of a time in ms, saturated at the 32-bit maximum.
std::uint32_t minutes_radio(std::uint64_t maintenant_ms);

// "Coordonnées hors limites : <lat>, <lon>" beyond ±90 / ±180.
Resultat<kavelo::radio::PointGeo> position_partagee(double latitude, double longitude);

// A polyline of (longitude, latitude) points reduced to at most `maximum`
// points, the first and last kept.
std::vector<std::pair<double, double>> simplifier_ligne(const std::vector<std::pair<double, double>>& points,
                                                        std::size_t maximum);

Resultat<PointObjet> corps_point_radio(std::string_view nom, std::string_view note,
                                       std::string_view categorie, double latitude, double longitude,
                                       const std::optional<InfosSpotSaisie>& infos,
                                       std::uint64_t maintenant_ms);
// Vertices (latitude, longitude) taken as given.
Resultat<ZoneObjet> corps_zone_radio(std::string_view nom, std::string_view categorie,
                                     const std::vector<std::pair<double, double>>& sommets);

// A plainly written LineString or one-ring Polygon, read straight from its
// text: its type and positions (first two numbers as the whole reading gives
// them). Nothing for any other text, which is then read whole.
struct GeometrieSimple {
  std::string_view type;
  std::vector<std::pair<double, double>> positions;
};
std::optional<GeometrieSimple> lire_geometrie_simple(std::string_view texte);

struct ElementConverti {
  CorpsObjet corps;
  std::optional<std::uint64_t> remplace;  // the object the element already shares
};
Resultat<ElementConverti> convertir_element_carte(const ElementCarte& element, std::uint64_t maintenant_ms);

}  // namespace kavelo::moteur::partage_radio
