#include "plan_crise/trace.hpp"

#include "plan_crise/risques_carte.hpp"

namespace kavelo::moteur {

namespace {

constexpr std::size_t kEchantillons = 120;

}  // namespace

std::vector<Position> collecter_coordonnees(const Json& valeur) {
  std::vector<Position> points;
  // A stack of our own: a track may come from outside (GPX, radio), and deep
  // nesting must not exhaust the call stack.
  std::vector<const Json*> a_voir{&valeur};
  while (!a_voir.empty()) {
    const Json* v = a_voir.back();
    a_voir.pop_back();
    if (!v->is_array()) continue;
    if (v->size() >= 2 && (*v)[0].is_number() && (*v)[1].is_number()) {
      points.push_back({(*v)[0].get<double>(), (*v)[1].get<double>()});
      continue;
    }
    // In reverse, so that the elements come off the stack in order.
    for (auto it = v->rbegin(); it != v->rend(); ++it) a_voir.push_back(&*it);
  }
  return points;
}

std::vector<Position> points_trace(std::string_view geometrie) {
  auto valeur = lire_json(geometrie);
  if (!valeur || !valeur->is_object()) return {};
  const auto coordonnees = valeur->find("coordinates");
  if (coordonnees == valeur->end()) return {};
  return collecter_coordonnees(*coordonnees);
}

TraceLue lire_trace(std::string_view geometrie) {
  TraceLue t;
  t.points = points_trace(geometrie);
  for (std::size_t i = 1; i < t.points.size(); ++i) {
    const Position& a = t.points[i - 1];
    const Position& b = t.points[i];
    t.longueur_km += distance_entre_km(a.longitude, a.latitude, b.longitude, b.latitude);
  }
  return t;
}

std::vector<std::size_t> indices_echantillons(std::size_t n) {
  if (n == 0) return {};
  const std::size_t pas = (n + kEchantillons - 1) / kEchantillons;
  std::vector<std::size_t> indices;
  for (std::size_t i = 0; i < n; i += pas) indices.push_back(i);
  indices.push_back(n - 1);
  return indices;
}

}  // namespace kavelo::moteur
