#include "plan_familial/elements_carte.hpp"

#include <algorithm>
#include <limits>

#include "base/colonnes.hpp"
#include "json.hpp"

namespace kavelo::moteur {

namespace {

Resultat<ElementCarte> lire_ligne_element(const Requete& r) {
  ElementCarte e;
  KAVELO_LIRE(e.id, colonnes::entier(r, 0));
  std::string* textes[] = {&e.genre, &e.nom, &e.notes, &e.couleur, &e.geometrie, &e.categorie};
  for (int i = 0; i < 6; ++i) KAVELO_LIRE(*textes[i], colonnes::texte(r, i + 1));
  std::optional<std::string>* optionnels[] = {&e.trajet, &e.objet_radio, &e.lieu, &e.infos};
  for (int i = 0; i < 4; ++i) KAVELO_LIRE(*optionnels[i], colonnes::texte_optionnel(r, i + 7));
  return e;
}

Refus refus_element_introuvable(std::int64_t id) {
  return {"élément de carte " + std::to_string(id) + " introuvable",
          "map item " + std::to_string(id) + " not found"};
}

}  // namespace

Resultat<std::vector<ElementCarte>> lister_elements_carte(Base& base) {
  auto requete = base.preparer(
      "SELECT id, genre, nom, notes, couleur, geometrie, categorie, trajet, objet_radio, lieu, "
      "infos FROM elements_carte ORDER BY id");
  if (!requete) return echec(std::move(requete.error()));
  return requete->lire_lignes(lire_ligne_element);
}

Resultat<ElementCarte> charger_element_carte(Base& base, std::int64_t id) {
  auto elements = lister_elements_carte(base);
  if (!elements) return echec(std::move(elements.error()));
  for (ElementCarte& e : *elements) {
    if (e.id == id) return std::move(e);
  }
  return echec(refus_element_introuvable(id));
}

std::optional<Position> centre_geometrie(std::string_view geometrie) {
  auto valeur = lire_json(geometrie);
  if (!valeur || !valeur->is_object()) return std::nullopt;
  const auto coordonnees = valeur->find("coordinates");
  if (coordonnees == valeur->end()) return std::nullopt;

  double min_lon = std::numeric_limits<double>::infinity(), max_lon = -min_lon;
  double min_lat = min_lon, max_lat = -min_lon;
  bool trouve = false;
  // Walked with a stack of its own: the text may come from outside (GPX,
  // radio), and deep nesting must not exhaust the call stack.
  std::vector<const Json*> a_voir{&*coordonnees};
  while (!a_voir.empty()) {
    const Json* v = a_voir.back();
    a_voir.pop_back();
    if (!v->is_array()) continue;
    if (v->size() >= 2 && (*v)[0].is_number() && (*v)[1].is_number()) {
      const double lon = (*v)[0].get<double>();
      const double lat = (*v)[1].get<double>();
      min_lon = std::min(min_lon, lon);
      max_lon = std::max(max_lon, lon);
      min_lat = std::min(min_lat, lat);
      max_lat = std::max(max_lat, lat);
      trouve = true;
      continue;
    }
    // In reverse, so that the elements come off the stack in order.
    for (auto it = v->rbegin(); it != v->rend(); ++it) a_voir.push_back(&*it);
  }
  if (!trouve) return std::nullopt;
  return Position{(min_lon + max_lon) * 0.5, (min_lat + max_lat) * 0.5};
}

}  // namespace kavelo::moteur
