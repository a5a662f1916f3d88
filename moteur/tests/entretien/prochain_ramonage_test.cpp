/*
 * Runs prochain_ramonage over a table of hearths, with today fixed at 2025-01-10 so that the
 * expected day counts never depend on the clock.
 */
#include "entretien/prochain_ramonage.hpp"

#include <gtest/gtest.h>

#include "calendrier/dates.hpp"

namespace kavelo::moteur {
namespace {

TEST(ProchainRamonage, CountsOneYearFromTheLastSweepOfAnOpenOrClosedHearth) {
  struct Cas {
    bool combustion;
    std::string foyer;
    std::optional<std::string> ramonage_le;
    std::optional<Echeance> attendu;
  };
  const auto aujourdhui = *jours_depuis_date("2025-01-10");
  // The number is the due date minus today: 2025-01-10 to 2025-03-01 is 50 days, and a date
  // already past goes negative. A sweep on February 29 falls due on February 28. The hearth is
  // matched exactly, so "Ouvert" gives nothing, and one year after 9999-06-01 no longer fits a
  // four-digit year.
  const std::vector<Cas> cas = {
      {true, "ouvert", "2024-03-01", Echeance{"2025-03-01", 50}},
      {true, "ferme", "2023-12-31", Echeance{"2024-12-31", -10}},
      {true, "ferme", "2024-02-29", Echeance{"2025-02-28", 49}},
      {true, "sans-conduit", "2024-03-01", std::nullopt},
      {true, "", "2024-03-01", std::nullopt},
      {true, "Ouvert", "2024-03-01", std::nullopt},
      {false, "ouvert", "2024-03-01", std::nullopt},
      {true, "ouvert", std::nullopt, std::nullopt},
      {true, "ouvert", "l'an dernier", std::nullopt},
      {true, "ouvert", "9999-06-01", std::nullopt},
  };
  for (const auto& c : cas) {
    Habitation h;
    h.chauffage_combustion = c.combustion;
    h.foyer_chauffage = c.foyer;
    h.ramonage_le = c.ramonage_le;
    EXPECT_EQ(prochain_ramonage(h, aujourdhui), c.attendu)
        << c.foyer << " " << c.ramonage_le.value_or("(none)");
  }
}

}  // namespace
}  // namespace kavelo::moteur
