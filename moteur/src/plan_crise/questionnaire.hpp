#pragma once
// The questions that make a household think a crisis plan through, one
// built-in table per territory, and the household's answers per place,
// scenario and question key.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/sql.hpp"
#include "calendrier/territoire.hpp"
#include "donnees_integrees.hpp"
#include "ecrivain_json.hpp"
#include "erreur.hpp"
#include "plan_crise/contenu_plans.hpp"
#include "sources/reference_source.hpp"

namespace kavelo::moteur {

enum class ThemeQuestion : std::uint8_t { Lieux, Parcours, Moyens };

// "lieux", "parcours", "moyens".
std::string_view nom_theme(ThemeQuestion theme);

struct QuestionPlan {
  ReferenceSource source;
  std::string scenario;  // "socle" for the questions of every plan
  std::string cle;       // unique within its scenario
  std::string texte;     // in the territory's language
  ThemeQuestion theme = ThemeQuestion::Moyens;
  OrigineContenu origine = OrigineContenu::Guide;
};

// The territory's questions, grouped by scenario, in the order guides list them.
const TableIntegreeBase& table_questions_plan();
Resultat<std::span<const QuestionPlan>> questionnaire_plan(Territoire territoire);

struct ReponsePlan {
  QuestionPlan question;
  std::string reponse;  // empty when none is stored
};

// The questions of one scenario in the household territory's table, each with
// its stored answer. Stored answers of keys the table lacks are left aside.
Resultat<std::vector<ReponsePlan>> questions_plan_crise(Base& base, std::int64_t habitation_id,
                                                        std::string_view scenario);

// Stores the trimmed answer; an answer left blank deletes the stored one.
// The question is looked up before the place.
Resultat<void> repondre_plan_crise(Base& base, std::int64_t habitation_id,
                                   std::string_view scenario, std::string_view cle,
                                   std::string_view reponse);

// {"scenario":…,"cle":…,"theme":…,"texte":…,"source":{…},"reponse":…}
void ecrire_json_reponse_plan(EcrivainJson& json, const ReponsePlan& reponse);

}  // namespace kavelo::moteur
