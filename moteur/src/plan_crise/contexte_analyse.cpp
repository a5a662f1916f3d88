#include "plan_crise/contexte_analyse.hpp"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

namespace kavelo::moteur {

Resultat<ContexteAnalyse> preparer_analyse_plans_crise(Base& base, const Habitation& habitation,
                                                       CouchesRisque couches) {
  ContexteAnalyse c;
  PlanFamilial plan;
  KAVELO_LIRE(plan, charger_plan_familial(base));
  for (RendezVousVue& p : plan.rendez_vous) {
    const auto& lieu = p.rendez_vous.habitation_id;
    if (!lieu || (habitation.id && *lieu == *habitation.id)) c.points.push_back(std::move(p));
  }
  std::vector<ElementCarte> elements;
  KAVELO_LIRE(elements, lister_elements_carte(base));
  for (ElementCarte& e : elements) {
    if (e.genre == "trace") c.traces.push_back(std::move(e));
  }
  std::ranges::stable_partition(c.traces,
                                [](const ElementCarte& e) { return e.categorie == "itineraire"; });
  KAVELO_LIRE(c.catalogue, catalogue_preparation_du_foyer(base));
  if (habitation.lat && habitation.lon) c.position = Position{*habitation.lon, *habitation.lat};
  for (const ElementCarte& e : c.traces) c.traces_lues.push_back(lire_trace(e.geometrie));
  if (couches.zones) {
    using Reponse = std::optional<std::vector<ZoneCarte>>;
    auto vues = std::make_shared<std::map<std::pair<double, double>, Reponse>>();
    couches.zones = [vues, chercher = std::move(couches.zones)](double lon, double lat) {
      auto [it, nouveau] = vues->try_emplace({lon, lat});
      if (nouveau) it->second = chercher(lon, lat);
      return it->second;
    };
  }
  c.couches = std::move(couches);
  return c;
}

}  // namespace kavelo::moteur
