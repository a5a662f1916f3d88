// The pure parts of a route: grouping, requests, replies read leg by leg,
// off-trail stretches and the relief analysis.
#include "itineraires/calcul_itineraire.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "processus.hpp"

namespace kavelo::moteur {
namespace {

using nlohmann::json;

TEST(CalculItineraire, StretchesAreGroupedByProfileAndCountedAgainstThePoints) {
  const auto un = grouper_troncons(4, {"pied"});
  ASSERT_TRUE(un);
  ASSERT_EQ(un->size(), 1u);
  EXPECT_EQ((*un)[0].debut, 0u);
  EXPECT_EQ((*un)[0].fin, 3u);
  const auto trois = grouper_troncons(4, {"voiture", "hors-piste", "voiture"});
  ASSERT_TRUE(trois);
  ASSERT_EQ(trois->size(), 3u);
  EXPECT_EQ((*trois)[1].profil, "hors-piste");
  const auto deux = grouper_troncons(5, {"pied", "pied", "velo", "velo"});
  ASSERT_TRUE(deux);
  EXPECT_EQ(deux->size(), 2u);
  const struct {
    std::size_t points;
    std::vector<std::string> profils;
    const char* erreur;
  } refus[] = {
      {1, {"pied"}, "Il faut un départ et une arrivée."},
      {0, {}, "Il faut un départ et une arrivée."},
      {4, {"voiture", "voiture"}, "Il faut un profil par tronçon : 3 tronçons, 2 profils."},
      {3, {}, "Il faut un profil par tronçon : 2 tronçons, 0 profils."},
  };
  for (const auto& r : refus) {
    const auto g = grouper_troncons(r.points, r.profils);
    ASSERT_FALSE(g);
    EXPECT_EQ(g.error().texte(), r.erreur);
  }
  EXPECT_EQ(costing_du_profil("trottinette").error().texte(), "profil inconnu : trottinette");
  EXPECT_EQ(costing_du_profil("velo").value(), "bicycle");
}

TEST(CalculItineraire, TheRouteRequestCarriesItsMembersSortedWithFractionalOptions) {
  const auto r = requete_route({{5.0, 45.0}, {5.1, 45.1}, {5.2, 45.2}}, "pedestrian", polygones_en_json({}),
                               {true, true, false});
  EXPECT_EQ(r.dump(),
            R"({"costing":"pedestrian","costing_options":{"pedestrian":{"use_ferry":0.0,"use_tracks":1.0,)"
            R"("walkway_factor":0.7}},"exclude_polygons":[],"language":"fr-FR","locations":[{"lat":45.0,"lon":5.0},)"
            R"({"lat":45.1,"lon":5.1},{"lat":45.2,"lon":5.2}],"units":"kilometers"})");
  const auto voiture = requete_route({{5.0, 45.0}, {NAN, 45.1}}, "auto", json::array(), {false, true, true});
  EXPECT_EQ(voiture["costing_options"].dump(), R"({"auto":{"use_highways":0.0}})");
  EXPECT_EQ(voiture["language"], "en-US");
  EXPECT_TRUE(voiture["locations"][1]["lon"].is_null());
  EXPECT_EQ(requete_route({{5, 45}, {5, 46}}, "bicycle", json::array(), {})["costing_options"].dump(), "{}");
  EXPECT_EQ(requete_route({{5, 45}, {5, 46}}, "bicycle", json::array(), {false, true, false})["costing_options"].dump(),
            R"({"bicycle":{"use_roads":0.1}})");
}

TEST(CalculItineraire, AvoidancePolygonsAreClosedAndTooSmallOnesLeftOut) {
  const std::vector<std::vector<PointItineraire>> p = {
      {{1, 2}, {3, 4}},                       // two points: left out
      {{0, 0}, {1, 0}, {1, 1}},               // an open triangle: closed
      {{0, 0}, {1, 0}, {1, 1}, {0, 0}},       // already closed
      {{NAN, 0}, {1, 0}, {1, 1}, {NAN, 0}},   // NaN never equals itself: closed again
  };
  const json j = polygones_en_json(p);
  ASSERT_EQ(j.size(), 3u);
  EXPECT_EQ(j[0].size(), 4u);
  EXPECT_EQ(j[0].front(), j[0].back());
  EXPECT_EQ(j[1].size(), 4u);
  EXPECT_EQ(j[2].size(), 5u);
  EXPECT_TRUE(j[2][0][0].is_null());
  EXPECT_EQ(polygones_en_json({{{1, 2}, {3, 4}}}), json::array());
}

TEST(CalculItineraire, AnOffTrailStretchIsOneStraightStepAtThreeKilometresAnHour) {
  Itineraire i;
  // 3 km north: 3000 m / 111195.08 m per degree.
  const PointItineraire a{5.0, 45.0}, b{5.0, 45.0 + 3000 / 111195.08023353292};
  ajouter_hors_piste(i, a, b, false);
  ASSERT_EQ(i.etapes.size(), 1u);
  const auto& e = i.etapes[0];
  EXPECT_NEAR(e.longueur_km, 3.0, 1e-9);
  EXPECT_NEAR(e.duree_s, 3600, 1e-6);
  EXPECT_EQ(e.type_manoeuvre, 0);
  EXPECT_TRUE(e.hors_piste);
  EXPECT_FALSE(e.ferry);
  EXPECT_EQ(e.instruction, "Hors piste, en ligne droite jusqu'au point suivant.");
  EXPECT_EQ(e.debut_indice, 0u);
  EXPECT_EQ(e.fin_indice, 1u);
  ASSERT_EQ(i.troncons.size(), 1u);
  EXPECT_EQ(i.troncons[0].profil, "hors-piste");
  // A second stretch from the same point does not repeat it.
  ajouter_hors_piste(i, b, a, true);
  EXPECT_EQ(i.coordonnees.size(), 3u);
  EXPECT_EQ(i.etapes[1].instruction, "Off trail, in a straight line to the next waypoint.");
  EXPECT_EQ(i.etapes[1].debut_indice, 1u);
  EXPECT_EQ(i.troncons[1].debut, 1u);
  EXPECT_NEAR(i.duree_s, 7200, 1e-6);
  EXPECT_TRUE(langue_anglaise("en-GB"));
  EXPECT_TRUE(langue_anglaise("en"));
  EXPECT_FALSE(langue_anglaise("eng"));
  EXPECT_FALSE(langue_anglaise(std::nullopt));
}

// A reply of the routing service with the given legs.
json reponse(const std::vector<json>& legs) { return {{"trip", {{"legs", legs}}}}; }

TEST(CalculItineraire, LegsJoinOnTheirCommonPointAndTheFerryWarningGoesToItsFirstStep) {
  Itineraire i;
  // Two legs: the second begins where the first ends.
  const json leg1 = {{"shape", "_c`|@_c`|@_ibE?_ibE?"},  // (1,1) (1.1,1) (1.2,1) in 1e-6
                     {"maneuvers", json::array({{{"type", 1}, {"instruction", "Partez."}, {"begin_shape_index", 0},
                                                 {"end_shape_index", 1}, {"length", 1.0}, {"time", 60}},
                                                {{"type", 28}, {"instruction", "Prenez le ferry."},
                                                 {"travel_type", "ferry"}, {"begin_shape_index", 1},
                                                 {"end_shape_index", 2}, {"length", 1.0}, {"time", 300}},
                                                {{"type", 29}, {"instruction", "Débarquez."}, {"travel_type", "ferry"},
                                                 {"begin_shape_index", 2}, {"end_shape_index", 9}},
                                                {{"type", -3}, {"begin_shape_index", 2.5}}})},
                     {"summary", {{"has_ferry", false}, {"length", 2.0}, {"time", 360}}}};
  const json leg2 = {{"shape", "_wfhA_c`|@_ibE?"},  // (1.2,1) (1.3,1)
                     {"maneuvers", json::array({{{"type", 8}, {"street_names", {"Rue"}}, {"begin_shape_index", 0},
                                                 {"end_shape_index", 1}, {"roundabout_exit_count", 258}}})},
                     {"summary", {{"length", 1.5}, {"time", 100}}}};
  lire_reponse_route(i, reponse({leg1, leg2}), "voiture", false);
  ASSERT_EQ(i.coordonnees.size(), 4u);
  EXPECT_NEAR(i.coordonnees[3].lat, 1.3, 1e-9);
  ASSERT_EQ(i.etapes.size(), 5u);
  EXPECT_EQ(i.etapes[1].instruction, "Prenez le ferry. Traversée en ferry : service non garanti en crise.");
  EXPECT_EQ(i.etapes[2].instruction, "Débarquez.");
  EXPECT_TRUE(i.etapes[1].ferry);
  EXPECT_TRUE(i.etapes[2].ferry);
  EXPECT_FALSE(i.etapes[0].ferry);
  EXPECT_TRUE(i.ferry);
  EXPECT_EQ(i.etapes[2].fin_indice, 2u);  // clamped to the last point
  EXPECT_EQ(i.etapes[3].type_manoeuvre, 0);  // a negative type counts as none
  EXPECT_EQ(i.etapes[3].debut_indice, 0u);
  EXPECT_EQ(i.etapes[4].voie, "Rue");
  EXPECT_EQ(i.etapes[4].sortie_rond_point, 2);
  EXPECT_EQ(i.etapes[4].debut_indice, 2u);
  EXPECT_EQ(i.etapes[4].fin_indice, 3u);
  ASSERT_EQ(i.troncons.size(), 2u);
  EXPECT_EQ(i.troncons[0].debut, 0u);
  EXPECT_EQ(i.troncons[1].debut, 2u);
  EXPECT_EQ(i.troncons[1].profil, "voiture");
  EXPECT_DOUBLE_EQ(i.longueur_km, 3.5);
  EXPECT_DOUBLE_EQ(i.duree_s, 460);
  // A reply without legs adds nothing.
  lire_reponse_route(i, json::object(), "voiture", false);
  EXPECT_EQ(i.troncons.size(), 2u);
}

TEST(CalculItineraire, ThePolylineDecoderReadsWhatThePythonEncoderWrites) {
  const char* source = std::getenv("KAVELO_SOURCE");
  ASSERT_NE(source, nullptr);
  const std::string script = std::string(source) + "/itineraires/tests/donnees";
  const auto sortie = test::executer_programme(
      {"python3", "-c",
       "import sys; sys.path.insert(0, '" + script + "'); import polyline; "
       "print(polyline.encoder([(45.123456, 5.654321), (45.0, -0.000001), (-89.999999, 179.999999), (0, 0)]))"});
  ASSERT_EQ(sortie.statut, 0);
  std::string texte = sortie.sortie;
  while (!texte.empty() && texte.back() == '\n') texte.pop_back();
  const auto points = decoder_polyline(texte);
  ASSERT_EQ(points.size(), 4u);
  EXPECT_EQ(points[0], (PointItineraire{5.654321, 45.123456}));
  EXPECT_EQ(points[1], (PointItineraire{-0.000001, 45.0}));
  EXPECT_EQ(points[2], (PointItineraire{179.999999, -89.999999}));
  EXPECT_EQ(points[3], (PointItineraire{0, 0}));
  // A point whose second value is cut off is dropped.
  EXPECT_EQ(decoder_polyline(texte.substr(0, texte.size() - 1)).size(), 3u);
  EXPECT_TRUE(decoder_polyline("").empty());
  EXPECT_TRUE(decoder_polyline("\x7f\x7f\x7f\x7f\x7f\x7f\x7f\x7f\x7f\x7f\x7f\x7f\x7f\x7f").empty());
}

std::vector<EchantillonAltitude> echantillons(const std::vector<double>& altitudes) {
  std::vector<EchantillonAltitude> e;
  for (std::size_t k = 0; k < altitudes.size(); ++k) e.push_back({k * 0.05, altitudes[k], k});
  return e;
}

TEST(CalculItineraire, TheClimbKeepsAThreeMetreHysteresis) {
  EXPECT_EQ(denivele({100, 102, 101, 102.5}), std::make_pair(0.0, 0.0));
  EXPECT_EQ(denivele({100, 102, 104}), std::make_pair(4.0, 0.0));
  EXPECT_EQ(denivele({100, 97, 104, 100.5}), std::make_pair(7.0, 6.5));
}

TEST(CalculItineraire, ClimbingTimeIsAddedToWalkingAndCyclingSectionsOnly) {
  const struct {
    const char* profil;
    double montee;
    std::optional<double> relief;  // duree_s is 1000
  } cas[] = {
      {"pied", 150, 1900}, {"hors-piste", 150, 1900}, {"velo", 150, 1540}, {"voiture", 150, std::nullopt},
      {"pied", 19, std::nullopt},  // below 20 m counts nothing
      {"velo", 13.5, std::nullopt},
  };
  for (const auto& c : cas) {
    Itineraire i;
    i.duree_s = 1000;
    i.troncons.push_back({c.profil, 1, 1000, 0});
    analyser_relief(i, echantillons({100, 100 + c.montee / 2, 100 + c.montee}));
    EXPECT_EQ(i.duree_relief_s, c.relief) << c.profil << " " << c.montee;
    EXPECT_EQ(i.denivele_positif_m, std::round(c.montee));
  }
  // 50 s in all leave no corrected duration; two sections each count their own climb.
  Itineraire i;
  i.duree_s = 100;
  i.troncons = {{"pied", 1, 50, 0}, {"voiture", 1, 50, 2}};
  analyser_relief(i, echantillons({0, 0, 0, 50, 100}));
  EXPECT_EQ(i.duree_relief_s, std::nullopt);
  i.troncons = {{"voiture", 1, 50, 0}, {"velo", 1, 50, 2}};
  analyser_relief(i, echantillons({0, 0, 0, 50, 100}));
  EXPECT_EQ(i.duree_relief_s, 100 + 360);
}

TEST(CalculItineraire, AProfileKeepsAtMost120PairsFromTheFirstToTheLast) {
  std::vector<double> a(500);
  for (std::size_t k = 0; k < a.size(); ++k) a[k] = static_cast<double>(k);
  Itineraire i;
  i.troncons.push_back({"voiture", 1, 1, 0});
  analyser_relief(i, echantillons(a));
  ASSERT_EQ(i.profil_altitude.size(), 120u);
  EXPECT_EQ(i.profil_altitude.front(), std::make_pair(0.0, 0.0));
  EXPECT_EQ(i.profil_altitude.back(), std::make_pair(std::round(499 * 0.05 * 1000) / 1000, 499.0));
  Itineraire court;
  analyser_relief(court, echantillons({1, 2, 3}));
  EXPECT_EQ(court.profil_altitude.size(), 3u);
  Itineraire seul;
  analyser_relief(seul, echantillons({1}));
  EXPECT_EQ(seul.denivele_positif_m, std::nullopt);
  EXPECT_TRUE(seul.profil_altitude.empty());
}

TEST(CalculItineraire, SamplesFollowTheRouteEvery50MetresOnLongPieces) {
  // 190 m north: four pieces of 47.5 m, the samples between tagged with point 0.
  const std::vector<PointItineraire> points = {{5, 45}, {5, 45 + 190 / 111195.08023353292}};
  const auto e = echantillonner_altitudes(points, [](double lat, double) { return lat * 1000; });
  ASSERT_EQ(e.size(), 5u);
  EXPECT_EQ(e[1].indice, 0u);
  EXPECT_EQ(e[4].indice, 1u);
  EXPECT_NEAR(e[2].distance_km, 0.095, 1e-9);
  const auto sans = echantillonner_altitudes(points, [](double, double) { return std::optional<double>{}; });
  EXPECT_TRUE(sans.empty());
}

TEST(CalculItineraire, TheZoneIsTheFirstFeaturesGeometryAsSortedText) {
  const json avec = {{"features", {{{"geometry", {{"type", "Polygon"}, {"coordinates", {{{1, 2}, {3, 4}, {1, 2}}}}}}}}}};
  EXPECT_EQ(geometrie_zone(avec), R"({"coordinates":[[[1,2],[3,4],[1,2]]],"type":"Polygon"})");
  EXPECT_EQ(geometrie_zone(json{{"features", json::array()}}), std::nullopt);
  EXPECT_EQ(geometrie_zone(json{{"features", {{{"geometry", nullptr}}}}}), std::nullopt);
  EXPECT_EQ(geometrie_zone(json{{"features", {1}}}), std::nullopt);
  EXPECT_EQ(geometrie_zone(json::array()), std::nullopt);
  const auto r = requete_isochrone({5, 45}, "auto", 0, polygones_en_json({{{1, 2}, {3, 4}}}));
  EXPECT_EQ(r.dump(), R"({"contours":[{"time":0}],"costing":"auto","denoise":0.5,"exclude_polygons":[],)"
                      R"("generalize":50,"locations":[{"lat":45.0,"lon":5.0}],"polygons":true})");
}

}  // namespace
}  // namespace kavelo::moteur
