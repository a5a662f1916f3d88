#pragma once
// The numbered list that ends a reaction sheet: what to do first. This part
// holds the entries that need no database: the call for help found in the
// household's own words, the official conduct, the most vulnerable people,
// the out-of-area contact, the bags, and holding out on the place's supplies.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendrier/territoire.hpp"
#include "json.hpp"
#include "membres/membres.hpp"
#include "plan_familial/enregistrements_plan.hpp"
#include "reactions/consignes_depart.hpp"

namespace kavelo::moteur {

struct PrioriteReaction {
  std::string cle;
  std::string titre;
  std::string detail;
};
void to_json(Json& json, const PrioriteReaction& p);

void ajouter_priorite(std::vector<PrioriteReaction>& priorites, std::string_view cle,
                      std::string_view titre, std::string detail);

// The number to call when the text tells of someone in danger: in France
// "le 15 (SAMU) ou le 112" and the like by the kind of danger, elsewhere the
// territory's emergency number. None when nothing calls for it.
std::optional<std::string> detecter_appel_secours(Territoire territoire, std::string_view texte);

// The topic of a reflex condition ("enfants" / "children"); none for the
// conditions that have no topic.
std::optional<std::string_view> sujet_condition(int condition, bool anglais);

// The wording of the sheet's language: label and list separators.
struct Redaction {
  bool anglais = false;
  std::string_view etiquette() const { return anglais ? ": " : " : "; }
  std::string_view liste() const { return anglais ? "; " : " ; "; }
};

// `secours`, when the situation tells of someone in danger.
void ajouter_priorite_secours(std::vector<PrioriteReaction>& priorites, Redaction r,
                              Territoire territoire, std::string_view situation);

// `conduite`, when the household's decision goes against the official conduct.
void ajouter_priorite_conduite(std::vector<PrioriteReaction>& priorites, Redaction r, Depart depart,
                               bool contre_conduite);

// The most vulnerable members, then the household's special needs that say so.
std::vector<std::string> personnes_fragiles(const std::vector<Membre>& membres, Redaction r,
                                            std::int64_t annee,
                                            const std::vector<std::string>& besoins);

// `fragiles`, when there is someone to name.
void ajouter_priorite_fragiles(std::vector<PrioriteReaction>& priorites, Redaction r,
                               const std::vector<std::string>& fragiles);

// `prevenir`: the first out-of-area contact of the family plan, in its order.
void ajouter_priorite_prevenir(std::vector<PrioriteReaction>& priorites, Redaction r,
                               const std::vector<ContactPlan>& contacts);

// `tenir` when leaving: who has a ready bag (a first name found in the
// place's bags) and who has none.
void ajouter_priorite_emporter(std::vector<PrioriteReaction>& priorites, Redaction r,
                               const std::vector<Membre>& membres,
                               const std::vector<std::string>& prenoms_des_sacs);

// What the needs calculation gives for one day of the household.
struct BesoinJournalier {
  double par_jour = 0;
  std::optional<double> autonomie_jours;
};

// `tenir` when staying: the days the place's water and food last; nothing
// when the household needs no water (no one to count).
void ajouter_priorite_tenir_sur_place(std::vector<PrioriteReaction>& priorites, Redaction r,
                                      const BesoinJournalier& eau,
                                      const BesoinJournalier& nourriture);

}  // namespace kavelo::moteur
