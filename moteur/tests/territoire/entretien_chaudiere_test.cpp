#include "territoire/entretien_chaudiere.hpp"

#include <gtest/gtest.h>

#include "calendrier/dates.hpp"

namespace kavelo::moteur {
namespace {

TEST(EntretienChaudiere, CountsOneYearFromTheLastServiceOfABoiler) {
  struct Cas {
    std::string aujourdhui;
    std::string chaudiere;
    std::optional<std::string> entretien_le;
    std::optional<Echeance> attendu;
  };
  const std::vector<Cas> cas = {
      {"2026-11-23", "gaz", "2025-11-23", Echeance{"2026-11-23", 0}},
      {"2025-01-01", "fioul", "2024-02-29", Echeance{"2025-02-28", 58}},
      {"2026-03-01", "bois", "2025-01-10", Echeance{"2026-01-10", -50}},
      {"2026-03-01", "gaz", std::nullopt, std::nullopt},
      {"2026-03-01", "gaz", "hier", std::nullopt},
      {"2026-03-01", "", "2025-01-10", std::nullopt},
  };
  for (const auto& c : cas) {
    Habitation h;
    h.chaudiere = c.chaudiere;
    h.entretien_chaudiere_le = c.entretien_le;
    EXPECT_EQ(prochain_entretien_chaudiere(h, *jours_depuis_date(c.aujourdhui)), c.attendu)
        << c.chaudiere << " " << c.entretien_le.value_or("(none)");
  }
}

}  // namespace
}  // namespace kavelo::moteur
