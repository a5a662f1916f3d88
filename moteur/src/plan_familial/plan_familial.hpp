#pragma once
// The household's family emergency plan loaded in one piece, with the joins
// and orders that the page, the reaction sheet, the crisis-plan analysis and
// the household review rely on; the dashboard's counts; the communication
// rules. Every operation runs on the household connection while its caller
// holds the household lock.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/sql.hpp"
#include "erreur.hpp"
#include "json.hpp"
#include "plan_familial/enregistrements_plan.hpp"
#include "sources/reference_source.hpp"

namespace kavelo::moteur {

// A role with its task's label, detail and source from the territory's
// catalogue, and the name of the person who holds it.
struct RoleVue {
  Role role;
  std::string libelle;  // the role's own precision for `autre` or an unknown task
  std::string detail;
  std::optional<ReferenceSource> source;
  std::string responsable;  // the member's first name, else the contact's name, else ""
};

// The map element a meeting place is linked to, while it exists.
struct ElementRendezVous {
  std::string nom;
  std::string genre;
  std::optional<Position> position;
};

struct RendezVousVue {
  RendezVous rendez_vous;
  std::string libelle_niveau;
  std::optional<ElementRendezVous> element;
  std::optional<std::string> habitation;  // the linked place's name
  std::optional<std::string> accueil;     // the hosting contact's name
};

struct EtablissementVue {
  Etablissement etablissement;
  std::optional<std::string> enfant;  // the linked member's first name
};

struct PlanFamilial {
  std::vector<ContactPlan> contacts;             // call order, out of area, name
  std::vector<RoleVue> roles;                    // catalogue order, then id
  std::vector<RendezVousVue> rendez_vous;        // level, then id
  std::vector<EtablissementVue> etablissements;  // id
  Communication communication;
};

// Each entry with its keys in field order, the view's own keys after the
// record's; the plan as {contacts, roles, rendez_vous, etablissements,
// communication}.
void to_json(Json& json, const RoleVue& role);
void to_json(Json& json, const ElementRendezVous& element);
void to_json(Json& json, const RendezVousVue& rendez_vous);
void to_json(Json& json, const EtablissementVue& etablissement);
void to_json(Json& json, const PlanFamilial& plan);

struct ComptesPlanFamilial {
  std::int64_t contacts = 0;
  std::int64_t contacts_hors_zone = 0;
  std::int64_t rendez_vous = 0;
  std::int64_t trajets_faits = 0;
  std::int64_t roles = 0;
  std::int64_t bases_arriere = 0;

  bool operator==(const ComptesPlanFamilial&) const = default;
};

// The whole plan; the first database error ends the loading, and nothing is
// given in part. A link to a row that is gone leaves its name absent.
Resultat<PlanFamilial> charger_plan_familial(Base& base);

// The dashboard's counts.
Resultat<ComptesPlanFamilial> compter_plan_familial(Base& base);

// Three empty texts while no rules were ever saved.
Resultat<Communication> lire_communication_plan(Base& base);

// Trims the three texts and writes the single row (id 1), inserted or replaced.
Resultat<void> ecrire_communication_plan(Base& base, const Communication& communication);

}  // namespace kavelo::moteur
