#include "preparation/taches_lieu.hpp"

#include <algorithm>

namespace kavelo::moteur {

Resultat<std::vector<TacheLieu>> lister_taches_habitation(Base& base, std::int64_t habitation_id) {
  const CataloguePreparation* catalogue = nullptr;
  KAVELO_LIRE(catalogue, catalogue_preparation_du_foyer(base));
  auto requete = base.preparer(
      "SELECT id, habitation_id, scenario, cle, texte, fait_le FROM taches "
      "WHERE habitation_id = ?1 ORDER BY id");
  if (!requete) return echec(std::move(requete.error()));
  requete->lier(1, habitation_id);
  return requete->lire_lignes([&](const Requete& r) -> Resultat<TacheLieu> {
    TacheLieu t;
    t.id = r.entier(0);
    t.habitation_id = r.entier(1);
    t.scenario = r.texte(2);
    if (!r.est_nulle(3)) t.cle = r.texte(3);
    t.texte = r.texte(4);
    if (!r.est_nulle(5)) t.fait_le = r.texte(5);
    if (t.cle) {
      if (const TacheCatalogue* entree = catalogue->tache(t.scenario, *t.cle)) {
        t.texte = entree->texte;
        t.source = entree->source;
      }
    }
    return t;
  });
}

std::vector<GroupeTaches> grouper_taches_par_scenario(std::span<const Scenario> scenarios,
                                                      const std::vector<std::string>& choisis,
                                                      std::vector<TacheLieu>& taches) {
  std::vector<GroupeTaches> groupes;
  for (const Scenario& s : scenarios) {
    if (std::find(choisis.begin(), choisis.end(), s.id) == choisis.end()) continue;
    GroupeTaches groupe{s, {}, 0};
    std::vector<TacheLieu> reste;
    for (auto& t : taches) {
      if (t.scenario == s.id) {
        if (t.fait_le) ++groupe.faites;
        groupe.taches.push_back(std::move(t));
      } else {
        reste.push_back(std::move(t));
      }
    }
    taches = std::move(reste);
    groupes.push_back(std::move(groupe));
  }
  return groupes;
}

void ecrire_json_tache_lieu(EcrivainJson& json, const TacheLieu& t) {
  json.debut_objet();
  json.champ("id", t.id);
  json.champ("habitation_id", t.habitation_id);
  json.champ("scenario", t.scenario);
  json.champ("cle", t.cle);
  json.champ("texte", t.texte);
  ecrire_champ_json_source(json, t.source);
  json.champ("fait_le", t.fait_le);
  json.fin_objet();
}

std::string ecrire_json_groupes_taches(const std::vector<GroupeTaches>& groupes) {
  EcrivainJson json;
  json.debut_liste();
  for (const auto& g : groupes) {
    json.debut_objet();
    json.cle("scenario");
    ecrire_json_scenario(json, g.scenario);
    json.cle("taches");
    json.debut_liste();
    for (const auto& t : g.taches) ecrire_json_tache_lieu(json, t);
    json.fin_liste();
    json.champ("faites", g.faites);
    json.fin_objet();
  }
  json.fin_liste();
  return json.prendre();
}

}  // namespace kavelo::moteur
