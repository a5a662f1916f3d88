#pragma once
// The medicines a text names by a French or American name, with the name
// used in the United Kingdom, from the built-in table
// moteur/donnees/medicaments/equivalents_royaume_uni.tsv.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "donnees_integrees.hpp"
#include "json.hpp"

namespace kavelo::moteur {

struct EquivalentRoyaumeUni {
  std::string cite;  // the table's word or phrase found, normalised
  std::string nom_royaume_uni;
  std::optional<std::string> remarque;
};

// `remarque` is written only when the medicine has one.
Json equivalent_royaume_uni_json(const EquivalentRoyaumeUni& e);

// One row of the table. `verifie`: the UK name was read on the NHS or
// national formulary page the row names; otherwise it is still to be checked
// and names no page.
struct MedicamentRoyaumeUni {
  std::string nom_royaume_uni;
  std::vector<std::string> mots;
  std::optional<std::string> remarque;
  bool verifie = false;
};

// The rows in the table's order, each name already split into its folded words.
struct TableEquivalentsRoyaumeUni {
  std::vector<MedicamentRoyaumeUni> lignes;
  struct Entree {
    std::size_t ligne;
    std::string mot;
    std::vector<std::string> mots;
  };
  std::vector<Entree> entrees;
};

Resultat<TableEquivalentsRoyaumeUni> lire_table_equivalents_royaume_uni(std::string_view texte);
const TableIntegreeBase& table_equivalents_royaume_uni_integree();
// The table read once, or the refusal of an unreadable built-in table.
Resultat<const TableEquivalentsRoyaumeUni*> table_equivalents_royaume_uni();

// In the order of first mention, each medicine once. An unreadable built-in
// table finds nothing: the answer stands without the names.
std::vector<EquivalentRoyaumeUni> trouver_equivalents_royaume_uni(std::string_view texte);

}  // namespace kavelo::moteur
