#include "plan_crise/analyse_plan.hpp"

#include <algorithm>

#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace {

void ecrire_position(EcrivainJson& json, std::string_view nom, const std::optional<Position>& p) {
  json.cle(nom);
  if (!p) {
    json.nul();
    return;
  }
  json.debut_liste();
  json.reel(p->longitude);
  json.reel(p->latitude);
  json.fin_liste();
}

}  // namespace

std::string_view nom_etat_constat(EtatConstat etat) {
  switch (etat) {
    case EtatConstat::Sur:
      return "sur";
    case EtatConstat::Menace:
      return "menace";
    case EtatConstat::Info:
      return "info";
    case EtatConstat::Inconnu:
      break;
  }
  return "inconnu";
}

bool a_une_menace(const std::vector<ConstatPlan>& constats) {
  return std::ranges::any_of(constats,
                             [](const ConstatPlan& c) { return c.etat == EtatConstat::Menace; });
}

Avancement compter_plan_rempli(const GuideTexte& guide, const PlanCrise& plan,
                               const std::vector<ReponsePlan>& questions) {
  Avancement a;
  const auto item = [&a](bool oui) {
    ++a.total;
    a.faits += oui ? 1 : 0;
  };
  if (guide.abri) item(!rogner_blancs(plan.abri).empty());
  if (guide.lieux) {
    item(plan.destination_id.has_value());
    item(!plan.deplacement.empty());
  }
  if (guide.parcours) {
    item(plan.destination_secours_id.has_value());
    item(plan.itineraire_id.has_value());
    item(plan.itineraire_secours_id.has_value());
  }
  for (const ReponsePlan& r : questions) item(!rogner_blancs(r.reponse).empty());
  return a;
}

void ecrire_json_constats(EcrivainJson& json, std::string_view nom,
                          const std::vector<ConstatPlan>& constats) {
  json.cle(nom);
  json.debut_liste();
  for (const ConstatPlan& c : constats) {
    json.debut_objet();
    json.champ("etat", nom_etat_constat(c.etat));
    json.champ("texte", c.texte);
    ecrire_champ_json_source(json, c.source);
    if (!c.cle.empty()) json.champ("cle", c.cle);
    if (!c.valeurs.is_null()) {
      json.cle("valeurs");
      json.brut(json_compact(c.valeurs));
    }
    json.fin_objet();
  }
  json.fin_liste();
}

void ecrire_json_points_plan(EcrivainJson& json, const std::vector<PointAnalyse>& points) {
  json.cle("points");
  json.debut_liste();
  for (const PointAnalyse& p : points) {
    json.debut_objet();
    json.champ("id", p.id);
    json.champ("nom", p.nom);
    json.champ("niveau", p.niveau);
    json.champ("libelle_niveau", p.libelle_niveau);
    ecrire_position(json, "position", p.position);
    json.champ("distance_km", p.distance_km);
    json.champ("denivele_m", p.denivele_m);
    json.champ("accueil", p.accueil);
    json.champ("trajet_fait_le", p.trajet_fait_le);
    ecrire_json_constats(json, "constats", p.constats);
    json.champ("menace", p.menace);
    json.fin_objet();
  }
  json.fin_liste();
}

void ecrire_json_itineraires_plan(EcrivainJson& json,
                                  const std::vector<ItineraireAnalyse>& itineraires) {
  json.cle("itineraires");
  json.debut_liste();
  for (const ItineraireAnalyse& i : itineraires) {
    json.debut_objet();
    json.champ("id", i.id);
    json.champ("nom", i.nom);
    json.champ("resume", i.resume);
    json.champ("longueur_km", i.longueur_km);
    ecrire_position(json, "arrivee", i.arrivee);
    ecrire_json_constats(json, "constats", i.constats);
    json.champ("menace", i.menace);
    json.fin_objet();
  }
  json.fin_liste();
}

void ecrire_json_guide_scenario(EcrivainJson& json, const AnalysePlanCrise& a) {
  json.debut_objet();
  json.cle("scenario");
  ecrire_json_scenario(json, a.scenario);
  json.cle("guide");
  ecrire_json_guide_texte(json, *a.guide);
  json.cle("plan");
  ecrire_json_plan_crise(json, a.plan);
  json.cle("questions");
  json.debut_liste();
  for (const ReponsePlan& r : a.questions) ecrire_json_reponse_plan(json, r);
  json.fin_liste();
  ecrire_json_points_plan(json, a.points);
  ecrire_json_itineraires_plan(json, a.itineraires);
  ecrire_json_constats(json, "alertes", a.alertes);
  json.cle("faits");
  json.entier(static_cast<std::int64_t>(a.faits));
  json.cle("total");
  json.entier(static_cast<std::int64_t>(a.total));
  json.fin_objet();
}

}  // namespace kavelo::moteur
