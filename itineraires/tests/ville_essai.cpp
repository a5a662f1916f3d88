#include "ville_essai.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "graphe/construction.hpp"
#include "processus.hpp"

namespace kavelo::itineraires::essai {

namespace fs = std::filesystem;

fs::path dossier_source() {
  const char* s = std::getenv("KAVELO_SOURCE");
  return s != nullptr ? fs::path(s) : fs::path(KAVELO_SOURCE_DIR);
}

fs::path programme_itineraires() {
  const char* b = std::getenv("KAVELO_BUILD");
  return (b != nullptr ? fs::path(b) : fs::path(KAVELO_BUILD_DIR)) / "tembra_itineraires";
}

nlohmann::json VilleEssai::lieu(const std::string& nom) const {
  return {{"lat", lat(nom)}, {"lon", lon(nom)}};
}

const VilleEssai& ville_essai() {
  static const std::unique_ptr<VilleEssai> ville = [] {
    auto v = std::make_unique<VilleEssai>();
    v->osm = v->dossier / "ville.osm";
    v->pbf = v->dossier / "ville.osm.pbf";
    const fs::path points = v->dossier / "points.json";
    const auto ecrit = test::executer_programme(
        {"python3", (dossier_source() / "itineraires/tests/donnees/ville_essai.py").string(), v->osm.string(),
         points.string()});
    EXPECT_EQ(ecrit.statut, 0);
    const auto pbf = test::executer_programme({"osmium", "cat", "--no-progress", "-o", v->pbf.string(), v->osm.string()});
    EXPECT_EQ(pbf.statut, 0);
    std::ifstream f(points);
    v->points = nlohmann::json::parse(f);
    auto bilan = construire_graphe(v->osm, v->dossier / "reseau" / "tuiles");
    EXPECT_TRUE(bilan) << (bilan ? "" : bilan.error().texte());
    v->graphe = v->dossier / "reseau" / "tuiles" / std::string(kNomFichierGraphe);
    return v;
  }();
  return *ville;
}

std::vector<std::pair<double, double>> decoder_polyline6(const std::string& texte) {
  std::vector<std::pair<double, double>> points;
  std::int64_t valeurs[2] = {0, 0};
  std::size_t i = 0;
  while (i < texte.size()) {
    std::int64_t lu[2];
    for (int k = 0; k < 2; ++k) {
      std::uint64_t resultat = 0;
      int decalage = 0;
      int octet;
      do {
        if (i >= texte.size()) return points;
        octet = texte[i++] - 63;
        resultat |= static_cast<std::uint64_t>(octet & 0x1f) << decalage;
        decalage += 5;
      } while (octet >= 0x20);
      lu[k] = (resultat & 1) ? ~static_cast<std::int64_t>(resultat >> 1) : static_cast<std::int64_t>(resultat >> 1);
    }
    valeurs[0] += lu[0];
    valeurs[1] += lu[1];
    points.emplace_back(valeurs[0] / 1e6, valeurs[1] / 1e6);
  }
  return points;
}

}  // namespace kavelo::itineraires::essai
