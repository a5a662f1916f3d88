#pragma once
// The numbered list that ends a reaction sheet, put together from what the
// household's database holds: the reflexes of the scenario for this place
// and, when staying, the water and food held there.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "inventaire_objets/objet.hpp"
#include "lieux/habitation.hpp"
#include "plan_crise/analyse_plan.hpp"
#include "reactions/priorites.hpp"

namespace kavelo::moteur {

// "à pied", "à vélo", "en voiture" (or English) for the plan's travel mode.
std::optional<std::string> texte_deplacement(std::string_view deplacement, bool anglais);

// `surete`: how to leave (meeting point, route, travel, the guide's places)
// or where to shelter.
void ajouter_priorite_surete(std::vector<PrioriteReaction>& priorites, Redaction r, Depart depart,
                             const AnalysePlanCrise& analyse,
                             const std::optional<std::string>& deplacement,
                             const std::vector<std::string>& besoins);

// The during-crisis reflexes that reach the sheet.
struct ReflexesRetenus {
  std::vector<std::string_view> sujets;  // of every conditional reflex, once each
  std::vector<std::string> conditionnels;
  std::vector<std::string> inconditionnels;
};
ReflexesRetenus retenir_reflexes(const std::vector<const TacheCatalogue*>& consignes,
                                 std::string_view scenario, bool anglais);

void ajouter_priorite_foyer(std::vector<PrioriteReaction>& priorites, Redaction r,
                            const ReflexesRetenus& reflexes);
void ajouter_priorite_consignes(std::vector<PrioriteReaction>& priorites, Redaction r,
                                const ReflexesRetenus& reflexes);

struct EntreesPriorites {
  Redaction redaction;
  Territoire territoire = Territoire::France;
  Depart depart = Depart::Rester;
  std::string_view situation;
  bool contre_conduite = false;
  const AnalysePlanCrise* analyse = nullptr;
  std::optional<std::string> deplacement;
  const std::vector<Membre>* membres = nullptr;
  std::int64_t annee = 0;
  const std::vector<ContactPlan>* contacts = nullptr;
  const std::vector<std::string>* besoins = nullptr;
  const std::vector<std::string>* prenoms_des_sacs = nullptr;
  const Habitation* lieu = nullptr;
  std::span<const objets::Objet> objets;  // the place's, still kept
  std::int64_t aujourdhui = 0;            // days since 1970
};

// Every pointer of `e` is set. The first database error ends the list.
Resultat<std::vector<PrioriteReaction>> rediger_priorites_reaction(Base& base,
                                                                   const EntreesPriorites& e);

}  // namespace kavelo::moteur
