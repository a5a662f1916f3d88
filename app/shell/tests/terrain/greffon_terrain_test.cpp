// The field plug-in's two checks and its text-size factor, at their edges.

#include <gtest/gtest.h>

#include "terrain/greffon_terrain.hpp"

namespace kavelo::app {
namespace {

TEST(GreffonTerrain, TheTextSizeIsClampedTo80To200PercentAndDividedBy100) {
  const std::pair<std::uint16_t, double> cas[] = {{0, 0.8},   {79, 0.8},   {80, 0.8},   {125, 1.25},
                                                  {150, 1.5}, {200, 2.0},  {201, 2.0},  {65535, 2.0}};
  for (const auto& [pourcent, facteur] : cas) EXPECT_EQ(facteur_taille_texte(pourcent), facteur) << pourcent;
}

TEST(GreffonTerrain, OnlyDigitsPlusStarAndHashUpTo20MakeANumberAndOnlyCleanHttpsAnAddress) {
  for (const char* bon : {"112", "+33612345678", "*#06#", "12345678901234567890"}) EXPECT_TRUE(numero_accepte(bon)) << bon;
  for (const char* mauvais : {"", "06 12", "06-12", "06.12", "(06)", "abc", "123456789012345678901", "٠٦"})
    EXPECT_FALSE(numero_accepte(mauvais)) << mauvais;
  for (const char* bonne : {"https://", "https://exemple.org/a?b=c&d='e'", "https://exemple.org/\xe9t\xe9",
                            "https://exemple.org/été"})
    EXPECT_TRUE(adresse_https_acceptee(bonne)) << bonne;
  for (const char* mauvaise : {"http://exemple.org", "HTTPS://exemple.org", " https://x", "https:/", "https://a b",
                               "https://a\tb", "https://a\nb", "https://a\x7f", "https://a\xc2\x85", "https://a\xc2\xa0",
                               "https://a\xe1\x9a\x80", "https://a\xe2\x80\x8a", "https://a\xe2\x80\xa8",
                               "https://a\xe2\x80\xaf", "https://a\xe2\x81\x9f", "https://a\xe3\x80\x80"})
    EXPECT_FALSE(adresse_https_acceptee(mauvaise)) << mauvaise;
  EXPECT_FALSE(adresse_https_acceptee(std::string_view("https://a\0b", 11)));
}

}  // namespace
}  // namespace kavelo::app
