#pragma once
// The household's preparedness in one object for the home screen: places,
// check-lists, due items, members, autonomy, the running operation, the
// reviews' priority points, chosen scenarios, go-bags, supply categories, the
// family plan, the crisis plans and the equipment. Every figure is computed
// afresh, on the check-lists as the reviews seed them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "lieux/operation.hpp"
#include "plan_familial/plan_familial.hpp"
#include "preparation/cartes_revue.hpp"
#include "stocks/articles_stock.hpp"
#include "stocks/autonomie.hpp"

namespace kavelo::moteur {

struct PlanCriseSuivant {
  std::int64_t habitation_id = 0;
  std::string habitation;
  std::string scenario;
  std::string titre;
  bool operator==(const PlanCriseSuivant&) const = default;
};

struct ResumePlansCrise {
  std::int64_t total = 0;
  std::int64_t prets = 0;
  std::int64_t commences = 0;
  std::optional<PlanCriseSuivant> suivant;  // the first plan not ready
  bool operator==(const ResumePlansCrise&) const = default;
};

struct ResumeEquipement {
  std::vector<std::string> conduites;
  std::uint64_t indispensables = 0;
  std::uint64_t indispensables_couverts = 0;
  std::uint8_t niveau = 0;
  bool conduites_choisies = false;
};

// A figure is none while the domain that gives it is not plugged in.
struct EtatGeneral {
  std::int64_t habitations = 0;
  bool adresse_principale = false;
  std::int64_t risques_proposes = 0;
  std::int64_t taches_faites = 0;
  std::int64_t taches_total = 0;
  std::optional<std::int64_t> perimes;
  std::optional<std::int64_t> peremptions_30_jours;
  std::int64_t membres = 0;
  std::optional<AutonomieFoyer> autonomie;
  std::optional<OperationEnCours> operation;
  std::int64_t prioritaires = 0;
  std::int64_t scenarios_choisis = 0;
  std::int64_t sacs_commences = 0;
  std::int64_t sacs_complets = 0;
  std::int64_t sacs_a_verifier = 0;
  std::optional<std::vector<std::string>> categories_stock;
  std::optional<ComptesPlanFamilial> plan;
  std::optional<ResumePlansCrise> plans_crise;
  ResumeEquipement equipement;
};

// The categories of the supplies held (quantity above 0), in their order.
std::vector<std::string> categories_stock_disponibles(std::vector<ArticleStock> stocks);

// Every crisis plan of a scenario chosen for a place, places in listing order
// and scenarios in catalogue order; none while the crisis plans are unplugged.
Resultat<std::optional<ResumePlansCrise>> resumer_plans_crise(Base& base);

// Brings every place's check-list up to date; writes nothing when they are.
Resultat<void> semer_listes_des_lieux(Base& base);
// Whether semer_listes_des_lieux would change anything, found without writing.
Resultat<bool> listes_des_lieux_a_semer(Base& base);

// Runs every place's review with the map layers, then reads the figures.
// It writes nothing: the check-lists are seeded first by
// semer_listes_des_lieux, so that the figures can be read on a snapshot
// without holding the household lock. `aujourdhui` is the caller's day, in
// days since 1970-01-01: the figures never read the clock themselves.
Resultat<EtatGeneral> etat_general(Base& base, const CartesRevue& cartes, std::int64_t aujourdhui);

// The object in its fixed key order; each unknown figure is null and named,
// in that order, in a last member `indisponibles`.
std::string ecrire_json_etat_general(const EtatGeneral& etat);

}  // namespace kavelo::moteur
