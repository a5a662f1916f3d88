#pragma once
// The fixture town, written once per test program by its Python writer,
// compiled into a graph, and its named places.

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "dossier_temporaire.hpp"
#include "graphe/graphe.hpp"

namespace kavelo::itineraires::essai {

struct VilleEssai {
  test::DossierTemporaire dossier;
  std::filesystem::path osm, pbf, graphe;
  nlohmann::json points;  // nom -> [lon, lat]

  // {"lon": …, "lat": …} of a named place.
  nlohmann::json lieu(const std::string& nom) const;
  double lon(const std::string& nom) const { return points.at(nom)[0].get<double>(); }
  double lat(const std::string& nom) const { return points.at(nom)[1].get<double>(); }
};

// Written at the first call; the same for every test of the program.
const VilleEssai& ville_essai();

// The source and build folders the tests run from.
std::filesystem::path dossier_source();
std::filesystem::path programme_itineraires();

// Decodes an encoded polyline of precision 6 into (lat, lon) pairs.
std::vector<std::pair<double, double>> decoder_polyline6(const std::string& texte);

}  // namespace kavelo::itineraires::essai
