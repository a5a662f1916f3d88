#pragma once
// The French equivalents of the medicine substances a text names: for each
// substance of the built-in table that the text names (international,
// French or brand name), its French name, how many marketed medicines of
// the public database contain it, how many of those need no prescription,
// three of their names and their notable dispensing conditions.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "donnees_integrees.hpp"
#include "json.hpp"
#include "medicaments/bdpm.hpp"

namespace kavelo::moteur {

struct SubstanceFrance {
  std::vector<std::string> alias;  // normalised
  std::string nom_france;
  std::vector<std::string> termes_bdpm;  // normalised
};

// The entries in matching order, read once from the built-in file, or the
// built-in data refusal.
Resultat<std::span<const SubstanceFrance>> table_substances_france();
const TableIntegreeBase& table_substances_france_integree();

struct EquivalentFrance {
  std::string cite;
  std::string nom_france;
  std::uint64_t commercialisees = 0;
  // None when the catalogue was read without its conditions file.
  std::optional<std::uint64_t> sans_ordonnance;
  std::vector<std::string> exemples;
  std::vector<std::string> conditions;
  std::optional<std::string> mise_a_jour;
};
void to_json(Json& json, const EquivalentFrance& equivalent);

// Whether a condition puts the medicine under prescription.
bool classe_prescription(std::span<const std::string> conditions);
// Whether a condition is worth telling (lists, narcotics, hospital use).
bool condition_retenue(std::string_view condition);

// The marketed medicines containing the entry's substance, catalogue order.
std::vector<const MedicamentBdpm*> medicaments_commercialises(const CatalogueBdpm& catalogue,
                                                              const SubstanceFrance& entree);

// The entries a normalised text names, one at a time in table order: each
// call of `suivant` goes on from where the previous one stopped.
class EquivalentsFrance {
 public:
  EquivalentsFrance(std::string texte, const CatalogueBdpm& catalogue,
                    std::span<const SubstanceFrance> table);
  std::optional<EquivalentFrance> suivant();

 private:
  std::string texte_;  // " " + normalised text + " "
  const CatalogueBdpm& catalogue_;
  std::span<const SubstanceFrance> table_;
  std::size_t prochaine_ = 0;
};

// Fails only on an unreadable built-in table.
Resultat<EquivalentsFrance> equivalents_france(std::string texte, const CatalogueBdpm& catalogue);

}  // namespace kavelo::moteur
