#include <gtest/gtest.h>

#include "aides_ia/redaction.hpp"

namespace kavelo::app {
namespace {

using namespace std::chrono_literals;
using Montre = std::chrono::steady_clock;

TEST(ProgressionAide, FirstPieceAtOnceThenAtMostEvery150ms) {
  Montre::time_point maintenant{};
  maintenant += 10s;
  const Montre::time_point debut = maintenant;
  std::vector<std::pair<Montre::duration, std::string>> envois;
  ProgressionAide progression([&](const std::string& t) { envois.emplace_back(maintenant - debut, t); },
                              [&] { return maintenant; });
  std::string texte;
  for (int i = 0; i < 50; ++i) {
    texte += i == 0 ? "## Plan\n**Eau**" : " x";
    progression(texte);
    maintenant += 10ms;
  }
  ASSERT_EQ(envois.size(), 4u);
  EXPECT_EQ(envois[0].first, 0ms);
  EXPECT_EQ(envois[0].second, "Plan\nEau");
  for (std::size_t i = 1; i < envois.size(); ++i) EXPECT_GE(envois[i].first - envois[i - 1].first, 150ms);
  // Each one carries the whole text so far, stripped.
  std::string attendu = "Plan\nEau";
  for (int i = 0; i < 15; ++i) attendu += " x";
  EXPECT_EQ(envois[1].second, attendu);
}

TEST(ProgressionAide, AClockThatGoesBackDropsThePiece) {
  Montre::time_point maintenant{};
  maintenant += 10s;
  int envois = 0;
  ProgressionAide progression([&](const std::string&) { ++envois; }, [&] { return maintenant; });
  progression("a");
  maintenant -= 1s;
  progression("ab");
  EXPECT_EQ(envois, 1);
  maintenant += 2s;
  progression("abc");
  EXPECT_EQ(envois, 2);
}

}  // namespace
}  // namespace kavelo::app
