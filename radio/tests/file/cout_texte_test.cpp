#include "file/cout_texte.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kavelo::radio {
namespace {

TEST(CoutTexte, PricesATextForEachPreset) {
  struct Cas {
    const char* prereglage;
    std::string texte;
    std::uint64_t octets;
    std::uint64_t trames;
    double temps_ms;
  };
  const std::vector<Cas> cas = {
      {"medium-fast", "abcdefg", 13, 1, 139.776},
      {"long-fast", "abcdefg", 13, 1, 518.144},
      {"long-slow", "abcdefg", 13, 1, 2760.704},
      // 233 and 183 bytes.
      {"medium-fast", std::string(400, 'a'), 416, 2, 1170.432},
      // White space at both ends, Unicode's included, costs nothing.
      {"medium-fast", " \t\u00a0abcdefg\n ", 13, 1, 139.776},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.prereglage) + " " + std::to_string(c.texte.size()));
    for (const bool prive : {false, true}) {
      const auto cout = cout_texte(c.prereglage, c.texte, prive);
      ASSERT_TRUE(cout.has_value()) << cout.error().texte();
      EXPECT_EQ(cout->octets, c.octets);
      EXPECT_EQ(cout->trames, c.trames);
      EXPECT_NEAR(cout->temps_ms, c.temps_ms, 0.001);
    }
  }
}

TEST(CoutTexte, OneFrameHoldsUpTo231BytesThenFragmentsOf227) {
  std::string e1200;
  for (int i = 0; i < 1200; ++i) e1200 += "é";
  const struct {
    std::string texte;
    std::uint64_t octets, trames;
  } cas[] = {
      {"Bonjour", 13, 1},
      // Kind and number take 4 bytes, a lone frame 2 more: 227 letters fill it.
      {std::string(227, 'a'), 233, 1},
      {std::string(228, 'a'), 244, 2},
      // 2,404 bytes in 11 fragments behind their 6-byte headers.
      {e1200, 2470, 11},
  };
  for (const auto& c : cas) {
    for (const bool prive : {false, true}) {
      const auto cout = cout_texte("long-fast", c.texte, prive);
      ASSERT_TRUE(cout.has_value()) << cout.error().texte();
      EXPECT_EQ(cout->octets, c.octets) << c.texte.size() << " " << prive;
      EXPECT_EQ(cout->trames, c.trames) << c.texte.size() << " " << prive;
    }
  }
}

TEST(CoutTexte, RefusesAnUnknownPresetAndATextTooLongForTheRadio) {
  EXPECT_EQ(cout_texte("xyz", "Bonjour", false).error().texte(), "préréglage radio inconnu : xyz");
  EXPECT_EQ(cout_texte("Long-Fast", "a", false).error().texte(),
            "préréglage radio inconnu : Long-Fast");
  EXPECT_EQ(cout_texte("", "a", true).error().texte(), "préréglage radio inconnu : ");
  // Kind, number of 3 bytes, 8,000 letters: 8,004 bytes.
  EXPECT_EQ(cout_texte("long-fast", std::string(8000, 'a'), false).error().texte(),
            "message de 8004 octets trop long pour la radio (36 morceaux)");
  // No 400-character limit here: 1,000 letters are priced.
  EXPECT_EQ(cout_texte("long-fast", std::string(1000, 'a'), false)->trames, 5u);
}

TEST(CoutTexte, AnyPayloadIsPricedAndTheHourHoldsAsManyAsFitInThreeQuarters) {
  const ParametresLora long_fast = parametres_preset(PresetModem::LongFast);
  const PositionRadio position{481'234'567, 64'568'914, 342, 1'795'000'000, 80};
  const auto statut = temps_messages_types(contenu::Statut{1, std::nullopt}, long_fast);
  ASSERT_TRUE(statut);
  EXPECT_NEAR(*statut, 436.224, 0.001);
  const auto texte = temps_messages_types(contenu::Texte{std::string(100, 'x')}, long_fast);
  EXPECT_NEAR(*texte, 1173.504, 0.001);
  EXPECT_TRUE(temps_messages_types(contenu::Sos{7, position}, long_fast));
  EXPECT_FALSE(temps_messages_types(contenu::Texte{std::string(8000, 'x')}, long_fast));
  const struct {
    double temps;
    bool large;
    std::uint64_t n;
  } cas[] = {{139.776, false, 1931}, {139.776, true, 3863}, {2760.704, false, 97}, {2760.704, true, 195},
             {270'000.0, false, 1},  {270'000.1, false, 0}, {540'000.1, true, 0},  {0, false, 0}};
  for (const auto& c : cas) EXPECT_EQ(compter_envois_budget(c.temps, c.large), c.n) << c.temps << " " << c.large;
}

}  // namespace
}  // namespace kavelo::radio
