#pragma once
// The records of a place's review: the findings that tie the place to
// scenarios, the hazard sites and map zones seen from it, the scenario
// proposals and the keyed points the page shows, with the small operations
// every step of the review shares.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ecrivain_json.hpp"
#include "entretien/prochain_ramonage.hpp"
#include "json.hpp"
#include "lieux/habitation.hpp"
#include "preparation/catalogue_preparation.hpp"
#include "preparation/taches_lieu.hpp"
#include "sources/reference_source.hpp"

namespace kavelo::moteur {

// A hazard site seen from the place.
struct SiteProche {
  std::optional<double> rayon_km;  // the site's own radius
  std::string nom;
  double distance_km = 0;
  bool dans_le_rayon = false;  // within its own radius, or the catalogue's default
  bool iode = false;
};

// A zone of the map that contains the place's position. `territoire` is the
// zone's label taken from its `tri` code (the area at significant risk).
struct ZoneCarte {
  std::string genre;
  std::string nom;
  std::string tri;
  std::string territoire;
  bool operator==(const ZoneCarte&) const = default;
};

// A lookup of the zones at (longitude, latitude); none when it had no answer.
using RechercheZones = std::function<std::optional<std::vector<ZoneCarte>>(double, double)>;

// A reason why a scenario concerns the place. `genre`: centrale, seveso,
// carte-inondation, carte-feu, carte-seisme, declare, partout, etat.
struct Constat {
  std::string texte;
  std::string scenario;
  Json valeurs;  // null for the national texts
  std::string genre;
};

struct ScenarioPropose {
  std::vector<std::string> raisons;                  // the findings' texts, in order
  std::vector<std::pair<Json, std::string>> motifs;  // their values and kinds
  Scenario scenario;
  std::uint64_t faites = 0;  // the place's tasks of the scenario that are done
  std::uint64_t total = 0;
  bool actif = false;    // chosen for the place
  bool propose = false;  // socle, or named by a finding
};

enum class ThemeRecommandation : std::uint8_t { Lieu, Foyer, Stocks };
enum class NiveauRecommandation : std::uint8_t { Prioritaire, Conseille, Info };

std::string_view nom_theme(ThemeRecommandation theme);
std::string_view nom_niveau(NiveauRecommandation niveau);

// What the page offers to act on a point.
struct ActionRecommandation {
  enum class Genre : std::uint8_t {
    Lieu,
    Scenario,  // payload: the scenario id
    Checklist,
    Foyer,  // payload: the household tab
    Stocks,
    Peremptions,
    PlanFamilial,
    PlanCrise,  // payload: the scenario id
  };
  Genre genre = Genre::Lieu;
  std::optional<std::string> valeur;

  bool operator==(const ActionRecommandation&) const = default;
};

// {"genre":…} with "scenario" or "onglet" after it for the kinds that carry one.
void ecrire_json_action(EcrivainJson& json, const ActionRecommandation& action);

// One point of the review.
struct Recommandation {
  std::optional<ReferenceSource> source;
  std::optional<ActionRecommandation> action;
  std::string cle;
  std::string texte;
  Json valeurs;  // null when the point has none
  ThemeRecommandation theme = ThemeRecommandation::Lieu;
  NiveauRecommandation niveau = NiveauRecommandation::Info;
};

// A point with its fields in the order the checks write them.
Recommandation recommandation(std::string cle, std::string texte, NiveauRecommandation niveau,
                              ThemeRecommandation theme, std::optional<ReferenceSource> source,
                              std::optional<ActionRecommandation> action, Json valeurs = nullptr);

// {"cle","theme","niveau","texte","source","action"} then "valeurs" unless null.
void ecrire_json_recommandation(EcrivainJson& json, const Recommandation& recommandation);
std::string ecrire_json_recommandations(std::span<const Recommandation> recommandations);

// The review of one place.
struct RevueHabitation {
  Habitation habitation;
  std::optional<SiteProche> centrale;
  std::optional<SiteProche> seveso;
  std::vector<ScenarioPropose> scenarios;       // catalogue order
  std::vector<Recommandation> recommandations;  // by level, emission order within one
  std::optional<std::vector<ZoneCarte>> inondation_carte;
  std::optional<Echeance> ramonage;
  std::optional<Echeance> entretien_chaudiere;
  bool donnees_risques = false;  // the caller handed a hazard-site list
};

// The territory's own preparation guide at `page`.
ReferenceSource source_guide(const CataloguePreparation& catalogue, std::int64_t page);

// A task of the place with that scenario and key is done.
bool tache_faite(std::span<const TacheLieu> taches, std::string_view scenario,
                 std::string_view cle);

// The check-list when the scenario is chosen for the place, else the scenario.
ActionRecommandation action_scenario(std::span<const std::string> choisis,
                                     std::string_view scenario);

// One decimal, a trailing zero and point dropped, a decimal comma: 2.5 gives
// "2,5", 3.0 gives "3".
std::string nombre_francais(double nombre);

// A text starting with YYYY-MM-DD written DD/MM/YYYY (MM/DD/YYYY in the United
// States); any other text unchanged.
std::string date_locale(Territoire territoire, std::string_view texte);

}  // namespace kavelo::moteur
