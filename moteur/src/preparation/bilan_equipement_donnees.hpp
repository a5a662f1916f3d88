#pragma once
// The equipment review's fixed tables: the groups of interchangeable genres,
// the genres each scenario calls for, and the scenarios each line serves.
// Lists are space-separated keys in their order.

#include <array>
#include <string_view>

namespace kavelo::moteur {

struct GroupeEquivalent {
  std::string_view genres;  // the first selects the line's risks
};

struct EquipementScenario {
  std::string_view scenario;
  std::string_view genres;
};

struct RisquesGenre {
  std::string_view genre;  // the first genre of a line
  std::string_view scenarios;
};

extern const std::array<GroupeEquivalent, 10> kGroupesEquivalents;
extern const std::array<EquipementScenario, 23> kEquipementParScenario;
extern const std::array<RisquesGenre, 84> kRisquesParGenre;

}  // namespace kavelo::moteur
