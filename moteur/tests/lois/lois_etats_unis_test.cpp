#include "lois/lois_etats_unis.hpp"

#include <gtest/gtest.h>

namespace kavelo::moteur {
namespace {

using Cles = std::vector<std::string>;

TEST(ThemesLoiUsQuestion, PicksThemesFromTheWords) {
  const std::pair<std::string_view, Cles> cas[] = {
      {"How do I store a rifle where the children cannot reach it?", {"armes_stockage"}},
      {"Is my hunting rifle legal to carry?", {"armes_port"}},
      {"Can I burn brush in a national forest?", {"feu_brulage", "forets_nationales_feu"}},
      {"Can I forage mushrooms in a national park?", {"parcs_nationaux_cueillette"}},
      {"Do I need a license for a LoRa radio?", {"radio_part15"}},
      {"How do I purify well water?", {}},
      {"Can I drill a well?", {"eau_puits"}},
      {"What is the capital of Texas?", {}},
      {"Will I get sued for helping?", {"secours_bon_samaritain"}},
      {"How often must I check my snares?", {"piegeage_pieges", "piegeage_releve"}},
      {"Can I use a mouse trap?", {}},
  };
  for (const auto& [q, attendu] : cas) EXPECT_EQ(themes_loi_us_question(q), attendu) << q;
}

TEST(RepondreLoiUs, JurisdictionFollowsTheStateCode) {
  const LoisUs& lois = charger_lois_us();
  const auto tx = repondre_loi_us(lois, "How do I store a rifle where the children cannot reach it?", " tx ", "2026-12-18");
  ASSERT_TRUE(tx);
  EXPECT_EQ(tx->etat, "TX");
  ASSERT_EQ(tx->sujets.size(), 1u);
  EXPECT_EQ(tx->sujets[0].theme, "armes_stockage");
  EXPECT_EQ(tx->sujets[0].juridiction, "TX");
  EXPECT_EQ(tx->sujets[0].pratique, "Keeping a firearm where a minor can reach it");

  const auto sans = repondre_loi_us(lois, "Can I burn brush in a national forest?", std::nullopt, "2026-12-18");
  ASSERT_TRUE(sans);
  EXPECT_EQ(sans->etat, std::nullopt);
  EXPECT_TRUE(sans->etat_a_choisir);
  ASSERT_EQ(sans->sujets.size(), 1u);
  EXPECT_EQ(sans->sujets[0].theme, "forets_nationales_feu");
  EXPECT_EQ(sans->sujets[0].juridiction, "US");

  const auto avec = repondre_loi_us(lois, "Can I burn brush in a national forest?", "tx", "2026-12-18");
  ASSERT_TRUE(avec);
  ASSERT_EQ(avec->sujets.size(), 2u);
  EXPECT_EQ(avec->sujets[0].theme, "feu_brulage");
  EXPECT_EQ(avec->sujets[0].juridiction, "TX");

  EXPECT_EQ(repondre_loi_us(lois, "What time is it?", "tx", "2026-12-18"), std::nullopt);
  EXPECT_EQ(repondre_loi_us(lois, "How do I store a rifle?", "California", "2026-12-18")->etat, std::nullopt);
  EXPECT_EQ(normaliser_code_juridiction(" Federal "), "US");
  EXPECT_EQ(normaliser_code_juridiction("Federal law"), "FEDERAL LAW");
  EXPECT_EQ(normaliser_code_juridiction("  "), "");
}

}  // namespace
}  // namespace kavelo::moteur
