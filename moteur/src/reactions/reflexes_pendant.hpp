#pragma once
// The reflexes a reaction sheet shows while the crisis runs: the scenario's
// own (and, for a chemical or nuclear alert, the school one), split into
// those tied to this household and those for everyone, and cut to the
// sheet's character budget.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "preparation/catalogue_preparation.hpp"

namespace kavelo::moteur {

struct ReflexesPendant {
  std::vector<const TacheCatalogue*> conditionnels;
  std::vector<const TacheCatalogue*> inconditionnels;
};

ReflexesPendant reflexes_pendant(const std::vector<const TacheCatalogue*>& taches,
                                 std::string_view scenario);

inline constexpr std::size_t kBudgetReflexes = 700;

// The texts that fit while `compte` stays within the budget. A text that
// overflows is still counted, so later calls with the same count take nothing.
std::vector<std::string> retenir_dans_budget(std::size_t& compte,
                                             const std::vector<const TacheCatalogue*>& taches);

}  // namespace kavelo::moteur
