#pragma once
// What the analysis of a crisis plan gives back for one place and scenario:
// the guide, the stored plan and answers, the meeting points and routes with
// their findings, the plan-level alerts and the progress count; and the
// compact JSON the page reads.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ecrivain_json.hpp"
#include "json.hpp"
#include "plan_crise/guides.hpp"
#include "plan_crise/plan_crise.hpp"
#include "plan_crise/questionnaire.hpp"
#include "preparation/catalogue_preparation.hpp"
#include "sources/reference_source.hpp"

namespace kavelo::moteur {

enum class EtatConstat : std::uint8_t { Sur, Menace, Info, Inconnu };

// "sur", "menace", "info", "inconnu".
std::string_view nom_etat_constat(EtatConstat etat);

// One finding about a point, a route or the plan.
struct ConstatPlan {
  EtatConstat etat = EtatConstat::Inconnu;
  std::string texte;  // in the territory's language
  std::optional<ReferenceSource> source;
  std::string cle;  // a stable key for the page; often empty
  Json valeurs;     // the figures behind the finding; null when none
};

// A family-plan meeting place checked for one scenario.
struct PointAnalyse {
  std::int64_t id = 0;
  std::string nom;
  std::string niveau;
  std::string libelle_niveau;
  std::optional<Position> position;
  std::optional<double> distance_km;
  std::optional<double> denivele_m;  // point minus home
  std::optional<std::string> accueil;
  std::optional<std::string> trajet_fait_le;
  std::vector<ConstatPlan> constats;
  bool menace = false;
};

// A map track checked as a route for one scenario.
struct ItineraireAnalyse {
  std::int64_t id = 0;
  std::string nom;
  std::string resume;
  double longueur_km = 0;
  std::optional<Position> arrivee;
  std::vector<ConstatPlan> constats;
  bool menace = false;
};

struct AnalysePlanCrise {
  Scenario scenario;
  const GuideTexte* guide = nullptr;  // never null in a built analysis
  PlanCrise plan;
  std::vector<ReponsePlan> questions;
  std::vector<PointAnalyse> points;
  std::vector<ItineraireAnalyse> itineraires;
  std::vector<ConstatPlan> alertes;
  std::uint64_t faits = 0;
  std::uint64_t total = 0;
};

// True when one finding is a threat.
bool a_une_menace(const std::vector<ConstatPlan>& constats);

struct Avancement {
  std::uint64_t faits = 0;
  std::uint64_t total = 0;
};

// One item per section the guide has (shelter; main point and way of
// moving; backup point, main and backup routes), then one per question.
Avancement compter_plan_rempli(const GuideTexte& guide, const PlanCrise& plan,
                               const std::vector<ReponsePlan>& questions);

// "<nom>":[{"etat":…,"texte":…,"source":…[,"cle":…][,"valeurs":…]},…]
void ecrire_json_constats(EcrivainJson& json, std::string_view nom,
                          const std::vector<ConstatPlan>& constats);
void ecrire_json_points_plan(EcrivainJson& json, const std::vector<PointAnalyse>& points);
void ecrire_json_itineraires_plan(EcrivainJson& json,
                                  const std::vector<ItineraireAnalyse>& itineraires);
// The object of one scenario's guide for the page.
void ecrire_json_guide_scenario(EcrivainJson& json, const AnalysePlanCrise& analyse);

}  // namespace kavelo::moteur
