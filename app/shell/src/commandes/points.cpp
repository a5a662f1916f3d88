#include "commandes/points.hpp"

#include "commandes/arguments.hpp"
#include "lecture_record.hpp"

namespace kavelo::app {

namespace {

moteur::PointTerrain point_json(const Json& valeur) {
  if (!valeur.is_array()) refuser_type_json(valeur, "a sequence of 2 numbers");
  if (valeur.size() != 2) {
    refuser_json("invalid length " + std::to_string(valeur.size()) +
                 ", expected a sequence of 2 numbers");
  }
  return {lire_f64(valeur[0]), lire_f64(valeur[1])};
}

std::vector<moteur::PointTerrain> points_json(const Json& valeur) {
  if (!valeur.is_array()) refuser_type_json(valeur, "a sequence of points");
  std::vector<moteur::PointTerrain> points;
  points.reserve(valeur.size());
  for (const Json& element : valeur) points.push_back(point_json(element));
  return points;
}

}  // namespace

Resultat<moteur::PointTerrain> lire_point_argument(const RequetePage& requete, std::string_view cle) {
  auto lu = detail::lire_argument_par<moteur::PointTerrain>(requete, cle, true, point_json);
  if (!lu) return echec(std::move(lu.error()));
  return **lu;
}

Resultat<std::vector<moteur::PointTerrain>> lire_points_argument(const RequetePage& requete,
                                                                 std::string_view cle) {
  auto lu = detail::lire_argument_par<std::vector<moteur::PointTerrain>>(requete, cle, true, points_json);
  if (!lu) return echec(std::move(lu.error()));
  return std::move(**lu);
}

Resultat<std::vector<std::vector<moteur::PointTerrain>>> lire_polygones_argument(const RequetePage& requete,
                                                                                 std::string_view cle) {
  auto lu = detail::lire_argument_par<std::vector<std::vector<moteur::PointTerrain>>>(
      requete, cle, true, [](const Json& valeur) {
        if (!valeur.is_array()) refuser_type_json(valeur, "a sequence of polygons");
        std::vector<std::vector<moteur::PointTerrain>> polygones;
        polygones.reserve(valeur.size());
        for (const Json& p : valeur) polygones.push_back(points_json(p));
        return polygones;
      });
  if (!lu) return echec(std::move(lu.error()));
  return std::move(**lu);
}

}  // namespace kavelo::app
