#pragma once
// Map elements written out as a GPX 1.1 document for a hiking GPS: points as
// waypoints, lines and areas as tracks, waypoints first. No time, no
// elevation, no extension.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "erreur.hpp"
#include "json.hpp"
#include "cartes/elements_carte.hpp"

namespace kavelo::moteur::gpx {

// "&", "<", ">" and the double quote as entities, in that order, CR as a
// reference; the apostrophe is kept, so the result goes in character data
// and in double-quoted attributes only. What XML 1.0 cannot hold at all
// (the other C0 controls, U+FFFE, U+FFFF, bytes that are not UTF-8)
// becomes U+FFFD.
std::string echapper_xml(std::string_view texte);

struct PositionGeo {
  double lon = 0;
  double lat = 0;
};

// A GeoJSON position: a list whose first two members are numbers
// ("longitude manquante", "latitude manquante" otherwise).
Resultat<PositionGeo> lire_position_geojson(const Json& valeur);

// One track, its name and description given already escaped; each segment
// a list of positions ("segment invalide" otherwise).
Resultat<std::string> ecrire_trace_gpx(std::string_view nom, std::string_view description,
                                       const std::vector<const Json*>& segments);

// The whole document of the elements, in their order; the first element
// that cannot be written stops it with its text.
Resultat<std::string> document_gpx(const std::vector<ElementCarte>& elements);

// The export's file name without extension: the only element's name with
// every run of characters that are neither letters nor digits made one "-"
// ("element" when nothing is left), or "mes-elements" for several.
std::string nom_export_gpx(const std::vector<ElementCarte>& elements);

}  // namespace kavelo::moteur::gpx
