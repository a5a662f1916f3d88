#pragma once
// The family plan's fixed vocabulary for the household's territory: the
// tasks a member or a contact can be given at the alert, the four meeting
// levels, and the planning reminders, each task and reminder citing the page
// of the territory's own preparation guide. Built-in data: nothing of it is
// stored in the household database.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/sql.hpp"
#include "calendrier/territoire.hpp"
#include "erreur.hpp"
#include "json.hpp"
#include "sources/reference_source.hpp"

namespace kavelo::moteur {

// One task of the role-task catalogue; `autre` has no detail and no source.
struct TacheRole {
  std::string id;
  std::string libelle;
  std::string detail;
  std::optional<ReferenceSource> source;
};
// {"id", "libelle", "detail", "source"}, the source null when absent.
void to_json(Json& json, const TacheRole& tache);

struct NiveauRendezVous {
  std::string_view id;
  std::string_view libelle;  // French in every territory and language
};
void to_json(Json& json, const NiveauRendezVous& niveau);

struct RappelPlan {
  std::string texte;
  ReferenceSource source;
};
void to_json(Json& json, const RappelPlan& rappel);

// The nine task ids, the same in every territory, in catalogue order.
inline constexpr std::string_view kIdsTaches[] = {"couper",         "sacs",
                                                  "dernier-moment", "enfants",
                                                  "animaux",        "personne-vulnerable",
                                                  "radio",          "contact-familial",
                                                  "autre"};
inline constexpr std::string_view kTacheAutre = "autre";

// The territory's nine tasks, in catalogue order, ending with `autre`.
std::span<const TacheRole> taches_role(Territoire territoire);

// Where a task id stands in the catalogue (byte for byte); none when unknown.
std::optional<std::size_t> rang_tache(std::string_view id);

// The four levels: domicile, quartier, commune, base-arriere.
std::span<const NiveauRendezVous> niveaux_rendez_vous();

// The level of an id (byte for byte); none when unknown.
const NiveauRendezVous* niveau_rendez_vous(std::string_view id);

// France and the United States nine reminders, the United Kingdom twelve.
std::span<const RappelPlan> rappels_plan(Territoire territoire);

// What the page reads as the plan's vocabulary, for one territory.
struct CataloguePlanFamilial {
  Territoire territoire = Territoire::France;
};
// {"taches", "niveaux", "rappels"}.
void to_json(Json& json, const CataloguePlanFamilial& catalogue);

// The catalogue of the household's territory (France when none is set).
Resultat<CataloguePlanFamilial> catalogue_plan_familial(Base& base);

}  // namespace kavelo::moteur
