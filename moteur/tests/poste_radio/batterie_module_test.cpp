#include "poste_radio/batterie_module.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace kavelo::moteur::poste_radio {
namespace {

constexpr std::uint64_t kDebut = 1'800'000'000'000;
constexpr std::uint64_t kMinute = 60'000;

MesuresModule charge(std::uint8_t n, std::optional<float> tension = std::nullopt) {
  return {tension, n, false};
}

// Reports at the given minutes with the given charges; the estimate after the last.
std::optional<std::uint32_t> estimer(const std::vector<std::pair<std::uint64_t, std::uint8_t>>& releves) {
  HistoriqueBatterie h;
  std::optional<BatterieModule> vue;
  for (const auto& [minute, n] : releves) {
    noter_batterie_module(h, vue, 7, charge(n), kDebut + minute * kMinute);
  }
  EXPECT_EQ(vue->autonomie_min, estimer_autonomie(h));
  return vue->autonomie_min;
}

TEST(BatterieModule, TheTimeLeftFollowsTheFallOfTheCharge) {
  EXPECT_EQ(estimer({{0, 80}, {15, 78}, {30, 76}, {45, 74}}), 555u);
  EXPECT_EQ(estimer({{0, 80}, {10, 78}, {20, 76}, {25, 74}}), std::nullopt) << "25 minutes";
  EXPECT_EQ(estimer({{0, 80}, {60, 78}}), std::nullopt) << "2 points in an hour";
  EXPECT_EQ(estimer({{0, 80}, {40, 80}, {80, 80}}), std::nullopt) << "flat";
  // Two samples 3 points apart over T minutes, 80 left: 80 × T / 3 minutes.
  const auto deux = [](std::uint64_t t_ms) {
    HistoriqueBatterie h;
    h.noeud = 7;
    h.echantillons = {{kDebut, 83}, {kDebut + t_ms, 80}};
    return estimer_autonomie(h);
  };
  EXPECT_EQ(deux(45'225'000), 20'100u);
  EXPECT_EQ(deux(45'362'250), std::nullopt) << "20,161 minutes: past 14 days";
}

TEST(BatterieModule, ARiseMainsOrAnotherModuleStartsTheHistoryAgain) {
  HistoriqueBatterie h;
  std::optional<BatterieModule> vue;
  noter_batterie_module(h, vue, 7, charge(80), kDebut);
  noter_batterie_module(h, vue, 7, charge(82), kDebut + kMinute);
  EXPECT_EQ(h.echantillons.size(), 2u) << "2 points up is still a discharge";
  noter_batterie_module(h, vue, 7, charge(85), kDebut + 2 * kMinute);
  ASSERT_EQ(h.echantillons.size(), 1u) << "3 points up: charging";
  EXPECT_EQ(h.echantillons[0].second, 85);
  noter_batterie_module(h, vue, 8, charge(84), kDebut + 3 * kMinute);
  EXPECT_EQ(h.echantillons.size(), 1u);
  EXPECT_EQ(h.noeud, 8u);
  noter_batterie_module(h, vue, 8, {std::nullopt, std::nullopt, true}, kDebut + 4 * kMinute);
  EXPECT_TRUE(h.echantillons.empty());
  EXPECT_TRUE(vue->secteur);
  EXPECT_EQ(vue->charge, std::nullopt);
}

TEST(BatterieModule, OnlyWhatThePageShowsCountsAsAChange) {
  HistoriqueBatterie h;
  std::optional<BatterieModule> vue;
  EXPECT_TRUE(noter_batterie_module(h, vue, 7, charge(76, 3.95f), kDebut));
  EXPECT_FALSE(noter_batterie_module(h, vue, 7, charge(76, 3.91f), kDebut + kMinute));
  EXPECT_EQ(vue->tension_v, 3.91f);
  EXPECT_EQ(vue->le_ms, kDebut + kMinute);
  EXPECT_TRUE(noter_batterie_module(h, vue, 7, charge(75), kDebut + 2 * kMinute));
  EXPECT_TRUE(noter_batterie_module(h, vue, 7, {std::nullopt, std::nullopt, true}, kDebut + 3 * kMinute));
}

TEST(BatterieModule, AFloodOfReportsKeepsAtMost1024Samples) {
  HistoriqueBatterie h;
  std::optional<BatterieModule> vue;
  for (int i = 0; i < 10'000; ++i) noter_batterie_module(h, vue, 7, charge(50), kDebut + i);
  EXPECT_EQ(h.echantillons.size(), kMaxEchantillonsBatterie);
  EXPECT_EQ(h.echantillons.back().first, kDebut + 9'999);
  // Three hours of history at most.
  noter_batterie_module(h, vue, 7, charge(50), kDebut + 10'800'000 + 9'500);
  EXPECT_EQ(h.echantillons.front().first, kDebut + 9'500);
  EXPECT_EQ(h.echantillons.size(), 501u);
}

TEST(BatterieModule, TheModulesPositionIsDatedAndNeverGoesBack) {
  EtatPositions positions;
  noter_position_module(positions, 48.85, 2.35, 35, 0, kDebut);
  ASSERT_TRUE(positions.module);
  EXPECT_EQ(positions.module->le_ms, kDebut);
  EXPECT_EQ(positions.module->source, SourcePosition::Module);
  EXPECT_EQ(positions.module->altitude_m, 35.0);
  noter_position_module(positions, 1, 1, 0, static_cast<std::uint32_t>(kDebut / 1000 - 10), kDebut);
  EXPECT_EQ(positions.module->latitude, 48.85) << "older than the one kept";
  noter_position_module(positions, 2, 2, 0, static_cast<std::uint32_t>(kDebut / 1000 + 3600), kDebut + 1);
  EXPECT_EQ(positions.module->latitude, 2);
  EXPECT_EQ(positions.module->le_ms, kDebut + 1) << "a time ahead is now";
}

}  // namespace
}  // namespace kavelo::moteur::poste_radio
