#include "plan_crise/analyse_plans_lieu.hpp"

#include <algorithm>

#include "casse_unicode.hpp"
#include "lieux/liste_habitations.hpp"
#include "lieux/taches.hpp"
#include "plan_crise/contenu_plans.hpp"
#include "plan_crise/mesures.hpp"
#include "plan_crise/verification_itineraire.hpp"
#include "plan_crise/verification_point.hpp"
#include "preparation/revue_habitation.hpp"

namespace kavelo::moteur {

namespace {

constexpr double kArriveeLoinKm = 1;
constexpr std::int64_t kPagePointMenace = 26;
constexpr std::int64_t kPageItineraireMenace = 27;
constexpr std::int64_t kPageTrajet = 18;

// The alerts of one analysis, worded in the territory's language.
class Alertes {
 public:
  Alertes(const GuideTexte& guide, const ContexteAnalyse& contexte, AnalysePlanCrise& analyse)
      : guide_(guide),
        contexte_(contexte),
        a_(analyse),
        t_(contexte.catalogue->territoire),
        fr_(t_ == Territoire::France) {}

  void position_du_lieu() {
    if (guide_.lieux && !contexte_.position) {
      ajouter(EtatConstat::Inconnu,
              fr_ ? "Position du lieu inconnue : les points et les itinéraires ne sont pas "
                    "comparés au lieu."
                  : "Home location unknown: meeting places and routes are not compared with it.");
    }
  }

  void point(std::optional<std::int64_t> id, bool secours) {
    if (!id) return;
    const std::string choix = nom_choix(secours);
    const PointAnalyse* p = trouver_point(id);
    if (p == nullptr) {
      if (guide_.lieux) {
        ajouter(EtatConstat::Menace,
                fr_ ? remplir("Le point {} n'est plus prévu depuis ce lieu dans le plan familial.",
                              {choix})
                    : remplir("The {} meeting place is no longer planned from this home in the "
                              "family plan.",
                              {choix}));
      }
      return;
    }
    if (const ConstatPlan* f = premiere_menace(p->constats)) {
      const std::string quoi = minuscule_initiale(f->texte);
      ajouter(EtatConstat::Menace,
              fr_ ? remplir("« {} », point {} : {}. Choisissez un point plus sûr que le lieu pour "
                            "ce risque.",
                            {p->nom, choix, quoi})
                  : remplir("“{}”, {} meeting place: {}. Choose a place that is safer than home "
                            "for this hazard.",
                            {p->nom, choix, quoi}),
              kPagePointMenace, "alerte-point-menace",
              Json{{"point", p->nom},
                   {"secours", secours},
                   {"constat", Json{{"cle", f->cle}, {"valeurs", f->valeurs}}}});
    }
    if (!p->trajet_fait_le) {
      ajouter(EtatConstat::Info,
              fr_ ? remplir("Trajet jamais fait jusqu'à « {} » : faites-le au moins une fois avec "
                            "le foyer.",
                            {p->nom})
                  : remplir("Trip to “{}” never practiced: make it at least once with the "
                            "household.",
                            {p->nom}),
              kPageTrajet);
    }
  }

  void meme_point() {
    const PlanCrise& plan = a_.plan;
    if (plan.destination_id && plan.destination_id == plan.destination_secours_id) {
      ajouter(
          EtatConstat::Info,
          fr_ ? "Le point de secours est le même que le point principal : choisissez-en un autre, "
                "au cas où le premier serait inaccessible."
              : "The backup meeting place is the same as the main one: choose another in case "
                "the first cannot be reached.");
    }
  }

  // `destination`: the meeting place the route leads to.
  void itineraire(std::optional<std::int64_t> id, bool secours,
                  std::optional<std::int64_t> destination) {
    if (!id) return;
    const std::string choix = nom_choix(secours);
    const auto r = std::ranges::find(a_.itineraires, *id, &ItineraireAnalyse::id);
    if (r == a_.itineraires.end()) {
      if (guide_.parcours) {
        ajouter(EtatConstat::Menace,
                fr_ ? remplir("L'itinéraire {} a été supprimé de la carte.", {choix})
                    : remplir("The {} route was deleted from the map.", {choix}));
      }
      return;
    }
    if (const ConstatPlan* f = premiere_menace(r->constats)) {
      const std::string quoi = minuscule_initiale(f->texte);
      ajouter(EtatConstat::Menace,
              fr_ ? remplir("« {} », itinéraire {} : {}.", {r->nom, choix, quoi})
                  : remplir("“{}”, {} route: {}.", {r->nom, choix, quoi}),
              kPageItineraireMenace);
    }
    const PointAnalyse* p = trouver_point(destination);
    if (p == nullptr || !r->arrivee || !p->position) return;
    const double k = distance_positions_km(*r->arrivee, *p->position);
    if (k > kArriveeLoinKm) {
      ajouter(EtatConstat::Info,
              fr_ ? remplir("L'itinéraire {} s'arrête à {} km de « {} ».",
                            {choix, distance_km_texte(k), p->nom})
                  : remplir("The {} route ends {} from “{}”.",
                            {choix, mesure_usuelle_us(k * 1000, GenreMesure::Longueur), p->nom}));
    }
  }

  void meme_itineraire() {
    const PlanCrise& plan = a_.plan;
    if (plan.itineraire_id && plan.itineraire_id == plan.itineraire_secours_id) {
      ajouter(
          EtatConstat::Info,
          fr_ ? "L'itinéraire de secours est le même que le principal : tracez-en un autre, par "
                "d'autres routes."
              : "The backup route is the same as the main one: draw another one, on other "
                "roads.");
    }
  }

  void voiture() {
    if (a_.plan.deplacement == "voiture" && guide_.sans_voiture) {
      a_.alertes.push_back({EtatConstat::Menace,
                            guide_.sans_voiture->texte,
                            guide_.sans_voiture->source,
                            {},
                            nullptr});
    }
  }

 private:
  std::string nom_choix(bool secours) const {
    if (fr_) return secours ? "de secours" : "principal";
    return secours ? "backup" : "main";
  }

  const PointAnalyse* trouver_point(std::optional<std::int64_t> id) const {
    if (!id) return nullptr;
    const auto p = std::ranges::find(a_.points, *id, &PointAnalyse::id);
    return p == a_.points.end() ? nullptr : &*p;
  }

  static const ConstatPlan* premiere_menace(const std::vector<ConstatPlan>& constats) {
    const auto f = std::ranges::find(constats, EtatConstat::Menace, &ConstatPlan::etat);
    return f == constats.end() ? nullptr : &*f;
  }

  void ajouter(EtatConstat etat, std::string texte, std::optional<std::int64_t> page = {},
               std::string cle = {}, Json valeurs = nullptr) {
    std::optional<ReferenceSource> source;
    if (page) source = source_guide(*contexte_.catalogue, *page);
    a_.alertes.push_back(
        {etat, std::move(texte), std::move(source), std::move(cle), std::move(valeurs)});
  }

  const GuideTexte& guide_;
  const ContexteAnalyse& contexte_;
  AnalysePlanCrise& a_;
  Territoire t_;
  bool fr_;
};

Refus refus_sans_guide(std::string_view scenario) {
  return {"Aucun guide pour le scénario " + std::string(scenario),
          "No guide for the scenario " + std::string(scenario)};
}

}  // namespace

Resultat<AnalysePlanCrise> analyser_plan_crise(Base& base, std::int64_t habitation_id,
                                               const Scenario& scenario,
                                               const ContexteAnalyse& contexte) {
  const CataloguePreparation& catalogue = *contexte.catalogue;
  AnalysePlanCrise a;
  a.scenario = scenario;
  KAVELO_LIRE(a.guide, guide_texte(catalogue.territoire, scenario.id));
  if (a.guide == nullptr) return echec(refus_sans_guide(scenario.id));
  const GuideTexte& guide = *a.guide;
  KAVELO_LIRE(a.plan, charger_plan_crise(base, habitation_id, scenario.id));
  KAVELO_LIRE(a.questions, questions_plan_crise(base, habitation_id, scenario.id));

  if (guide.lieux) {
    for (const RendezVousVue& rv : contexte.points) {
      if (!rv.rendez_vous.id) continue;
      a.points.push_back(analyser_point_rendez_vous(rv, scenario.id, contexte.position,
                                                    contexte.couches, catalogue));
    }
  }
  if (guide.parcours) {
    for (std::size_t i = 0; i < contexte.traces.size(); ++i) {
      const ElementCarte& e = contexte.traces[i];
      if (!e.id) continue;
      a.itineraires.push_back(analyser_itineraire(e, contexte.traces_lues[i], scenario.id,
                                                  contexte.position, contexte.couches, catalogue));
    }
  }

  Alertes alertes(guide, contexte, a);
  alertes.position_du_lieu();
  alertes.point(a.plan.destination_id, false);
  alertes.point(a.plan.destination_secours_id, true);
  alertes.meme_point();
  alertes.itineraire(a.plan.itineraire_id, false, a.plan.destination_id);
  alertes.itineraire(
      a.plan.itineraire_secours_id, true,
      a.plan.destination_secours_id ? a.plan.destination_secours_id : a.plan.destination_id);
  alertes.meme_itineraire();
  alertes.voiture();

  const Avancement avancement = compter_plan_rempli(guide, a.plan, a.questions);
  a.faits = avancement.faits;
  a.total = avancement.total;
  return a;
}

Resultat<std::vector<AnalysePlanCrise>> analyser_plans_du_lieu(Base& base,
                                                               std::int64_t habitation_id,
                                                               CouchesRisque couches) {
  Habitation habitation;
  KAVELO_LIRE(habitation, lire_habitation(base, habitation_id));
  std::vector<std::string> choisis;
  KAVELO_LIRE(choisis, scenarios_habitation(base, habitation_id));
  ContexteAnalyse contexte;
  KAVELO_LIRE(contexte, preparer_analyse_plans_crise(base, habitation, std::move(couches)));
  std::vector<AnalysePlanCrise> analyses;
  for (const Scenario& s : contexte.catalogue->scenarios) {
    if (std::ranges::find(choisis, s.id) == choisis.end()) continue;
    AnalysePlanCrise a;
    KAVELO_LIRE(a, analyser_plan_crise(base, habitation_id, s, contexte));
    analyses.push_back(std::move(a));
  }
  return analyses;
}

Resultat<AnalysePlanCrise> analyser_plan_du_lieu(Base& base, std::int64_t habitation_id,
                                                 std::string_view scenario, CouchesRisque couches) {
  const CataloguePreparation* catalogue = nullptr;
  KAVELO_LIRE(catalogue, catalogue_preparation_du_foyer(base));
  const Scenario* s = catalogue->scenario(scenario);
  if (s == nullptr) return echec(refus_scenario_inconnu(scenario));
  Habitation habitation;
  KAVELO_LIRE(habitation, lire_habitation(base, habitation_id));
  ContexteAnalyse contexte;
  KAVELO_LIRE(contexte, preparer_analyse_plans_crise(base, habitation, std::move(couches)));
  return analyser_plan_crise(base, habitation_id, *s, contexte);
}

Resultat<AnalysePlanCrise> analyser_plan_du_lieu(Base& base, const Habitation& habitation,
                                                 std::string_view scenario, CouchesRisque couches) {
  const CataloguePreparation* catalogue = nullptr;
  KAVELO_LIRE(catalogue, catalogue_preparation_du_foyer(base));
  const Scenario* s = catalogue->scenario(scenario);
  if (s == nullptr) return echec(refus_scenario_inconnu(scenario));
  ContexteAnalyse contexte;
  KAVELO_LIRE(contexte, preparer_analyse_plans_crise(base, habitation, std::move(couches)));
  return analyser_plan_crise(base, habitation.id.value_or(0), *s, contexte);
}

}  // namespace kavelo::moteur
