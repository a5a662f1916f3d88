#pragma once
// The built-in advice of each scenario: the conduct to follow and, when the
// scenario calls for them, the shelter, meeting points and routes to choose
// and a warning against going by car. Which sections a guide has decides
// what the plan analysis checks and what counts toward the plan's progress.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendrier/territoire.hpp"
#include "donnees_integrees.hpp"
#include "ecrivain_json.hpp"
#include "plan_crise/contenu_plans.hpp"
#include "sources/reference_source.hpp"

namespace kavelo::moteur {

struct ConseilGuide {
  std::string texte;
  ReferenceSource source;
  // A wording still to be checked is shown without its citation.
  OrigineContenu origine = OrigineContenu::Guide;
};

struct GuideTexte {
  ConseilGuide conduite;
  std::optional<ConseilGuide> abri;
  std::optional<ConseilGuide> lieux;
  std::optional<ConseilGuide> parcours;
  std::optional<ConseilGuide> sans_voiture;
  std::string scenario;
};

const TableIntegreeBase& table_guides_plan();

// The territory's guides, one per scenario of its catalogue, in its order;
// or the built-in data refusal, never an empty list for a damaged file.
Resultat<std::span<const GuideTexte>> guides_plan(Territoire territoire);

// The guide of that scenario key, compared exactly; null when there is none.
Resultat<const GuideTexte*> guide_texte(Territoire territoire, std::string_view scenario);

// {"texte":…,"source":{…}}
void ecrire_json_conseil(EcrivainJson& json, const ConseilGuide& conseil);
// "<nom>":{…} or "<nom>":null
void ecrire_champ_json_conseil_facultatif(EcrivainJson& json, std::string_view nom,
                                          const std::optional<ConseilGuide>& conseil);
// {"scenario":…,"conduite":…,"abri":…,"lieux":…,"parcours":…,"sans_voiture":…}
void ecrire_json_guide_texte(EcrivainJson& json, const GuideTexte& guide);

}  // namespace kavelo::moteur
