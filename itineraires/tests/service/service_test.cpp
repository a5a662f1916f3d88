// The service's routes and reachable zones on the fixture town, answered in
// process by the same handler the program serves over HTTP.
#include "service/service.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "graphe/graphe.hpp"
#include "ville_essai.hpp"

namespace kavelo::itineraires {
namespace {

using nlohmann::json;
using essai::ville_essai;

Service& service_ville() {
  static Service s = [] {
    auto g = Graphe::ouvrir(ville_essai().graphe);
    EXPECT_TRUE(g);
    return Service(std::move(*g), 2);
  }();
  return s;
}

json demande(const std::vector<std::string>& lieux, const std::string& costing, json options = json::object(),
             json polygones = json::array()) {
  json l = json::array();
  for (const auto& n : lieux) l.push_back(ville_essai().lieu(n));
  return {{"locations", l},       {"costing", costing}, {"costing_options", options},
          {"exclude_polygons", polygones}, {"units", "kilometers"}, {"language", "fr-FR"}};
}

json route_ok(const json& d) {
  const auto r = service_ville().route(d.dump());
  EXPECT_EQ(r.statut, 200) << r.corps;
  return json::parse(r.corps);
}

// The street names of a route's manoeuvres, in order.
std::vector<std::string> voies(const json& trip) {
  std::vector<std::string> noms;
  for (const auto& leg : trip["legs"]) {
    for (const auto& m : leg["maneuvers"]) {
      if (m.contains("street_names")) noms.push_back(m["street_names"][0]);
    }
  }
  return noms;
}

bool passe_par(const json& trip, const std::string& voie) {
  const auto n = voies(trip);
  return std::find(n.begin(), n.end(), voie) != n.end();
}

TEST(ServiceItineraires, EachCostingKeepsToTheWaysItMayUse) {
  const struct {
    const char* de;
    const char* vers;
    const char* costing;
    json options;
    const char* par;       // a way the route takes
    const char* jamais;    // a way it never takes
  } cas[] = {
      {"pasteur_gare", "hugo_ecoles", "pedestrian", json::object(), "Sentier du Parc", nullptr},
      {"pasteur_gare", "hugo_ecoles", "auto", json::object(), nullptr, "Sentier du Parc"},
      {"quai_pont", "montee_pont", "pedestrian", json::object(), "Pont Neuf", nullptr},
      // One-ways do not apply on foot; by car the market street runs east only.
      {"curie_marche", "hugo_marche", "pedestrian", json::object(), "Rue du Marché", "Rue des Écoles"},
      {"curie_marche", "hugo_marche", "auto", json::object(), nullptr, "Rue du Marché"},
      {"curie_marche", "hugo_marche", "bicycle", json::object(), nullptr, "Rue du Marché"},
      // The alley is closed to cars, not to walkers.
      {"zola_gare", "zola_ecoles", "pedestrian", json::object(), "Allée des Tilleuls", nullptr},
      {"zola_gare", "zola_ecoles", "auto", json::object(), nullptr, "Allée des Tilleuls"},
      // The bypass is the fast way by car, closed on foot; use_highways 0 leaves it.
      {"gare_ouest", "gare_est", "auto", json::object(), "Rocade Sud", nullptr},
      {"gare_ouest", "gare_est", "auto", json{{"auto", {{"use_highways", 0.0}}}}, nullptr, "Rocade Sud"},
      {"gare_ouest", "gare_est", "pedestrian", json::object(), nullptr, "Rocade Sud"},
      {"gare_ouest", "gare_est", "bicycle", json::object(), nullptr, "Rocade Sud"},
      // Across the river by car the ferry is shorter; use_ferry 0 takes the bridge.
      {"zola_poste", "route_du_bac", "auto", json::object(), "Bac de la Ville", "Pont Neuf"},
      {"zola_poste", "route_du_bac", "auto", json{{"auto", {{"use_ferry", 0.0}}}}, "Pont Neuf", "Bac de la Ville"},
  };
  for (const auto& c : cas) {
    const json r = route_ok(demande({c.de, c.vers}, c.costing, c.options));
    const std::string quoi = std::string(c.de) + " → " + c.vers + " " + c.costing + " " + c.options.dump();
    if (c.par) {
      EXPECT_TRUE(passe_par(r["trip"], c.par)) << quoi << " " << r["trip"].dump();
    }
    if (c.jamais) {
      EXPECT_FALSE(passe_par(r["trip"], c.jamais)) << quoi << " " << r["trip"].dump();
    }
  }
}

TEST(ServiceItineraires, TheFootpathShortcutHasItsLengthAndTheWalkersSpeed) {
  const json r = route_ok(demande({"pasteur_gare", "hugo_ecoles"}, "pedestrian"));
  const json& s = r["trip"]["summary"];
  EXPECT_NEAR(s["length"].get<double>(), 0.2828, 0.001);
  EXPECT_NEAR(s["time"].get<double>(), s["length"].get<double>() / 4.5 * 3600, 0.5);
  EXPECT_FALSE(s["has_ferry"].get<bool>());
}

TEST(ServiceItineraires, TheRoundaboutIsEnteredWithItsExitThenLeft) {
  const json r = route_ok(demande({"route_du_bac", "route_du_nord"}, "auto"));
  const json& m = r["trip"]["legs"][0]["maneuvers"];
  std::vector<int> types;
  for (const auto& x : m) types.push_back(x["type"]);
  EXPECT_EQ(types, (std::vector<int>{1, 26, 27, 4})) << m.dump();
  EXPECT_EQ(m[1]["roundabout_exit_count"], 2);
  EXPECT_EQ(m[1]["instruction"], "Au rond-point, prenez la 2e sortie.");
  EXPECT_EQ(m[2]["instruction"], "Sortez du rond-point sur Route du Nord.");
  EXPECT_FALSE(m[0].contains("roundabout_exit_count"));
  // Round the other way: the third exit.
  const json r2 = route_ok(demande({"montee_pont", "route_du_bac"}, "auto"));
  bool vu = false;
  for (const auto& x : r2["trip"]["legs"][0]["maneuvers"]) {
    if (x["type"] == 26) {
      EXPECT_EQ(x["roundabout_exit_count"], 3);
      vu = true;
    }
  }
  EXPECT_TRUE(vu);
}

TEST(ServiceItineraires, TheFerryIsBoardedThenLeftAsAFerryCrossing) {
  const json r = route_ok(demande({"zola_poste", "route_du_bac"}, "auto"));
  EXPECT_TRUE(r["trip"]["summary"]["has_ferry"].get<bool>());
  EXPECT_TRUE(r["trip"]["legs"][0]["summary"]["has_ferry"].get<bool>());
  std::vector<int> ferries;
  for (const auto& m : r["trip"]["legs"][0]["maneuvers"]) {
    if (m["type"] == 28 || m["type"] == 29) {
      ferries.push_back(m["type"]);
      EXPECT_EQ(m["travel_type"], "ferry");
    }
  }
  EXPECT_EQ(ferries, (std::vector<int>{28, 29}));
}

TEST(ServiceItineraires, AvoidedAreasLeaveTheirRoadsOutAndRefuseAPointInside) {
  // A box over the bridge: with ferries avoided the ferry is still the one passage.
  const auto& v = ville_essai();
  const double lon = v.lon("quai_pont"), lat = (v.lat("quai_pont") + v.lat("montee_pont")) / 2;
  const json boite = json::array({json::array({{lon - 0.002, lat - 0.001}, {lon + 0.002, lat - 0.001},
                                               {lon + 0.002, lat + 0.001}, {lon - 0.002, lat + 0.001}})});
  const json r = route_ok(demande({"zola_poste", "route_du_bac"}, "auto", {{"auto", {{"use_ferry", 0.0}}}}, boite));
  EXPECT_TRUE(passe_par(r["trip"], "Bac de la Ville"));
  EXPECT_FALSE(passe_par(r["trip"], "Pont Neuf"));
  // A location inside an avoided area.
  const json autour = json::array({json::array({{v.lon("zola_poste") - 0.001, v.lat("zola_poste") - 0.001},
                                                {v.lon("zola_poste") + 0.001, v.lat("zola_poste") - 0.001},
                                                {v.lon("zola_poste") + 0.001, v.lat("zola_poste") + 0.001}})});
  auto dedans = service_ville().route(demande({"gare_ouest", "zola_poste"}, "auto", json::object(), autour).dump());
  EXPECT_EQ(dedans.statut, 400);
  EXPECT_EQ(json::parse(dedans.corps)["error"], "Le point 2 est dans une zone à éviter.");
}

TEST(ServiceItineraires, SeveralLocationsGiveOneLegEachJoinedOnTheSamePoint) {
  const json r = route_ok(demande({"pasteur_gare", "zola_gare", "zola_poste"}, "pedestrian"));
  const json& legs = r["trip"]["legs"];
  ASSERT_EQ(legs.size(), 2u);
  const auto a = essai::decoder_polyline6(legs[0]["shape"]);
  const auto b = essai::decoder_polyline6(legs[1]["shape"]);
  ASSERT_FALSE(a.empty());
  ASSERT_FALSE(b.empty());
  const auto& v = ville_essai();
  // Waypoints on nodes come back exactly, the middle one ending a leg and beginning the next.
  EXPECT_EQ(a.front(), std::make_pair(v.lat("pasteur_gare"), v.lon("pasteur_gare")));
  EXPECT_EQ(a.back(), std::make_pair(v.lat("zola_gare"), v.lon("zola_gare")));
  EXPECT_EQ(b.front(), a.back());
  EXPECT_EQ(b.back(), std::make_pair(v.lat("zola_poste"), v.lon("zola_poste")));
  for (const auto& leg : legs) {
    const json& m = leg["maneuvers"];
    EXPECT_EQ(m.front()["type"], 1);
    EXPECT_EQ(m.back()["type"], 4);
    EXPECT_EQ(m.back()["length"], 0.0);
    const auto n = essai::decoder_polyline6(leg["shape"]).size();
    for (const auto& x : m) {
      EXPECT_LE(x["begin_shape_index"].get<std::size_t>(), x["end_shape_index"].get<std::size_t>());
      EXPECT_LT(x["end_shape_index"].get<std::size_t>(), n);
    }
  }
}

TEST(ServiceItineraires, RefusalsNameTheirReasonInTheRequestsLanguage) {
  const auto& v = ville_essai();
  json loin = demande({"pasteur_gare", "loin"}, "auto");
  json isole = demande({"pasteur_gare", "impasse_isolee"}, "auto");
  json en = isole;
  en["language"] = "en-GB";
  json en_loin = loin;
  en_loin["language"] = "en";
  json inconnu = demande({"pasteur_gare", "zola_gare"}, "scooter");
  json unites = demande({"pasteur_gare", "zola_gare"}, "auto");
  unites["units"] = "miles";
  json nul = demande({"pasteur_gare", "zola_gare"}, "auto");
  nul["locations"][1]["lat"] = nullptr;
  json hors = demande({"pasteur_gare", "zola_gare"}, "auto");
  hors["locations"][1]["lat"] = 91;
  json pole = demande({"pasteur_gare", "zola_gare"}, "auto");
  pole["locations"][0] = {{"lat", 90.0}, {"lon", 5.0001}};
  json seul = demande({"pasteur_gare"}, "auto");
  json trop = demande({"pasteur_gare"}, "auto");
  trop["locations"] = json::array();
  for (int i = 0; i < 501; ++i) trop["locations"].push_back(v.lieu("pasteur_gare"));
  json sommets = demande({"pasteur_gare", "zola_gare"}, "auto");
  json grand = json::array();
  for (int i = 0; i < 100'001; ++i) grand.push_back({1.0 + i * 1e-6, 2.0});
  sommets["exclude_polygons"] = json::array({grand});
  const struct {
    std::string corps;
    std::string texte;  // the error, or its beginning
  } cas[] = {
      {loin.dump(), "Aucune voie praticable à moins de 5 km du point 2."},
      // At the pole a degree of longitude is nothing: the search stays in the grid.
      {pole.dump(), "Aucune voie praticable à moins de 5 km du point 1."},
      {en_loin.dump(), "No usable way within 5 km of point 2."},
      {isole.dump(), "Aucun trajet trouvé entre le point 1 et le point 2."},
      {en.dump(), "No route found between point 1 and point 2."},
      {inconnu.dump(), "costing inconnu : scooter"},
      {unites.dump(), "units"},
      {nul.dump(), "locations[1].lat"},
      {hors.dump(), "locations[1] : coordonnée hors limites"},
      {seul.dump(), "locations : au moins 2 points"},
      {trop.dump(), "locations : au plus 500 points"},
      {sommets.dump(), "exclude_polygons : au plus 100000 sommets"},
      {"[1,2]", "requête illisible"},
      {"{\"locations\": ", "requête illisible"},
      {std::string(100, '['), "requête trop imbriquée"},
  };
  for (const auto& c : cas) {
    const auto r = service_ville().route(c.corps);
    EXPECT_EQ(r.statut, 400) << c.texte;
    const json j = json::parse(r.corps);
    EXPECT_TRUE(j["error"].get<std::string>().starts_with(c.texte)) << j.dump();
  }
  const std::string enorme(kCorpsMax + 1, ' ');
  const auto r = service_ville().traiter("POST", "/route", enorme);
  EXPECT_EQ(r.statut, 400);
  EXPECT_EQ(service_ville().traiter("GET", "/route", "").statut, 405);
  EXPECT_EQ(service_ville().traiter("GET", "/autre", "").statut, 404);
  const json statut = json::parse(service_ville().traiter("GET", "/status", "").corps);
  EXPECT_GT(statut["graphe"]["troncons"].get<int>(), 0);
}

json isochrone(const std::string& lieu, const std::string& costing, double minutes) {
  return {{"locations", json::array({ville_essai().lieu(lieu)})},
          {"costing", costing},
          {"exclude_polygons", json::array()},
          {"contours", json::array({{{"time", minutes}}})},
          {"polygons", true},
          {"denoise", 0.5},
          {"generalize", 50}};
}

// Even-odd rule; a point on the outline counts as inside within 1e-6 degree.
bool dans_anneau(double x, double y, const json& anneau) {
  bool dedans = false;
  for (std::size_t i = 0, j = anneau.size() - 1; i < anneau.size(); j = i++) {
    const double xi = anneau[i][0], yi = anneau[i][1], xj = anneau[j][0], yj = anneau[j][1];
    const double dx = xj - xi, dy = yj - yi, l2 = dx * dx + dy * dy;
    const double u = l2 > 0 ? std::clamp(((x - xi) * dx + (y - yi) * dy) / l2, 0.0, 1.0) : 0;
    if (std::hypot(xi + u * dx - x, yi + u * dy - y) < 1e-6) return true;
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) dedans = !dedans;
  }
  return dedans;
}

TEST(ServiceItineraires, AReachableZoneHoldsTheNearJunctionsAndNothingBeyondTheWalk) {
  const auto r = service_ville().isochrone(isochrone("pasteur_poste", "pedestrian", 10).dump());
  ASSERT_EQ(r.statut, 200) << r.corps;
  const json j = json::parse(r.corps);
  ASSERT_EQ(j["features"].size(), 1u);
  const json& f = j["features"][0];
  EXPECT_EQ(f["properties"]["contour"], 10);
  ASSERT_EQ(f["geometry"]["type"], "Polygon");
  const json& anneau = f["geometry"]["coordinates"][0];
  ASSERT_GE(anneau.size(), 4u);
  EXPECT_EQ(anneau.front(), anneau.back());
  const auto& v = ville_essai();
  for (const auto& [x, y] : anneau.get<std::vector<std::pair<double, double>>>()) {
    EXPECT_LE(distance_m(y, x, v.lat("pasteur_poste"), v.lon("pasteur_poste")), 750 + 1);
  }
  for (const char* voisin : {"pasteur_poste", "hugo_marche"}) {
    EXPECT_TRUE(dans_anneau(v.lon(voisin), v.lat(voisin), anneau)) << voisin << " " << anneau.dump();
  }
  EXPECT_FALSE(dans_anneau(v.lon("curie_ecoles"), v.lat("curie_ecoles"), anneau));

  const json zero = json::parse(service_ville().isochrone(isochrone("pasteur_poste", "pedestrian", 0).dump()).corps);
  EXPECT_EQ(zero["features"], json::array());
  const struct {
    json corps;
    const char* texte;
  } refus[] = {
      {[] { auto d = isochrone("pasteur_poste", "auto", 601); return d; }(), "contours : de 0 à 600 minutes"},
      {[] { auto d = isochrone("pasteur_poste", "auto", 5); d["polygons"] = false; return d; }(), "polygons"},
      {[] { auto d = isochrone("pasteur_poste", "auto", 5); d["contours"] = json::array(); return d; }(), "contours"},
      {[] { auto d = isochrone("loin", "auto", 5); return d; }(), "Aucune voie praticable à moins de 5 km du point 1."},
  };
  for (const auto& c : refus) {
    const auto x = service_ville().isochrone(c.corps.dump());
    EXPECT_EQ(x.statut, 400) << c.texte;
    EXPECT_TRUE(json::parse(x.corps)["error"].get<std::string>().starts_with(c.texte)) << x.corps;
  }
}

}  // namespace
}  // namespace kavelo::itineraires
