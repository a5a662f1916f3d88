#include "preparation/analyse_habitation.hpp"

#include <optional>

#include "ecrivain_json.hpp"
#include "lieux/json_habitation.hpp"
#include "preparation/catalogue_preparation.hpp"

namespace kavelo::moteur {

namespace {

void ecrire_site(EcrivainJson& json, const std::optional<SiteProche>& site) {
  if (!site) return json.nul();
  json.debut_objet();
  json.champ("nom", site->nom);
  json.champ("distance_km", site->distance_km);
  json.champ("rayon_km", site->rayon_km);
  json.champ("dans_le_rayon", site->dans_le_rayon);
  json.champ("iode", site->iode);
  json.fin_objet();
}

void ecrire_echeance(EcrivainJson& json, const std::optional<Echeance>& echeance) {
  if (!echeance) return json.nul();
  json.debut_objet();
  json.champ("prochain", echeance->prochain);
  json.champ("jours_restants", echeance->jours_restants);
  json.fin_objet();
}

void ecrire_scenario_propose(EcrivainJson& json, const ScenarioPropose& s) {
  json.debut_objet();
  json.cle("scenario");
  ecrire_json_scenario(json, s.scenario);
  json.champ("actif", s.actif);
  json.champ("propose", s.propose);
  json.cle("raisons");
  json.debut_liste();
  for (const std::string& r : s.raisons) json.texte(r);
  json.fin_liste();
  json.cle("motifs");
  json.debut_liste();
  for (const auto& [valeurs, cle] : s.motifs) {
    json.debut_objet();
    json.champ("cle", cle);
    if (!valeurs.is_null()) {
      json.cle("valeurs");
      json.brut(valeurs.dump());
    }
    json.fin_objet();
  }
  json.fin_liste();
  json.champ("faites", static_cast<std::int64_t>(s.faites));
  json.champ("total", static_cast<std::int64_t>(s.total));
  json.fin_objet();
}

}  // namespace

std::string ecrire_json_analyse_habitation(const RevueHabitation& revue) {
  EcrivainJson json;
  json.debut_objet();
  json.cle("habitation");
  ecrire_json_habitation(json, revue.habitation);
  json.cle("centrale");
  ecrire_site(json, revue.centrale);
  json.cle("seveso");
  ecrire_site(json, revue.seveso);
  json.champ("donnees_risques", revue.donnees_risques);
  json.cle("inondation_carte");
  if (revue.inondation_carte) {
    json.debut_liste();
    for (const ZoneCarte& z : *revue.inondation_carte) {
      json.debut_objet();
      json.champ("genre", z.genre);
      json.champ("nom", z.nom);
      json.champ("tri", z.tri);
      json.champ("territoire", z.territoire);
      json.fin_objet();
    }
    json.fin_liste();
  } else {
    json.nul();
  }
  json.cle("scenarios");
  json.debut_liste();
  for (const ScenarioPropose& s : revue.scenarios) ecrire_scenario_propose(json, s);
  json.fin_liste();
  json.cle("recommandations");
  json.debut_liste();
  for (const Recommandation& r : revue.recommandations) ecrire_json_recommandation(json, r);
  json.fin_liste();
  json.cle("ramonage");
  ecrire_echeance(json, revue.ramonage);
  json.cle("entretien_chaudiere");
  ecrire_echeance(json, revue.entretien_chaudiere);
  json.fin_objet();
  return json.prendre();
}

}  // namespace kavelo::moteur
