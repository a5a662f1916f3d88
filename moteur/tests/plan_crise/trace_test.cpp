#include "plan_crise/trace.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kavelo::moteur {
namespace {

std::vector<std::size_t> suite(std::size_t debut, std::size_t fin, std::size_t pas) {
  std::vector<std::size_t> v;
  for (std::size_t i = debut; i < fin; i += pas) v.push_back(i);
  return v;
}

TEST(Trace, UnTraceEstRegardeEnCentVingtEndroitsPuisASonArrivee) {
  auto attendu = [](std::vector<std::size_t> v, std::size_t dernier) {
    v.push_back(dernier);
    return v;
  };
  EXPECT_EQ(indices_echantillons(240), attendu(suite(0, 240, 2), 239));
  EXPECT_EQ(indices_echantillons(120), attendu(suite(0, 120, 1), 119));
  EXPECT_EQ(indices_echantillons(121), attendu(suite(0, 121, 2), 120));
  EXPECT_EQ(indices_echantillons(1), (std::vector<std::size_t>{0, 0}));
  EXPECT_TRUE(indices_echantillons(0).empty());
}

TEST(Trace, LesPositionsSeLisentDansLOrdreAToutesProfondeurs) {
  const auto multi =
      points_trace(R"({"type":"MultiLineString","coordinates":[[[1,2,300],[3.5,4]],[[5,6]]]})");
  EXPECT_EQ(multi, (std::vector<Position>{{1, 2}, {3.5, 4}, {5, 6}}));
  EXPECT_EQ(points_trace(R"({"type":"Point","coordinates":[7,8]})"),
            (std::vector<Position>{{7, 8}}));
  for (std::string_view vide : {"pas du json", R"({"type":"LineString"})", "[[1,2]]",
                                R"({"coordinates":[["a","b"],[null,1]]})"}) {
    EXPECT_TRUE(points_trace(vide).empty()) << vide;
  }
}

}  // namespace
}  // namespace kavelo::moteur
