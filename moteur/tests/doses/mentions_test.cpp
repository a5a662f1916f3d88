#include "doses/mentions.hpp"

#include <gtest/gtest.h>

namespace kavelo::moteur {
namespace {

std::vector<SubstanceConnue> petite_liste() {
  return {{{{"paracetamol"}}, "paracétamol"},
          {{{"charbon"}, {"charbon", "active"}}, "charbon activé"},
          {{{"ibuprofene"}}, "ibuprofène"}};
}

TEST(AnalyserTexte, WordsSentencesAndMentions) {
  const auto liste = petite_liste();
  const auto surdose = mots_surdose(Territoire::France);
  EXPECT_EQ(surdose.size(), 8u);
  EXPECT_EQ(mots_surdose(Territoire::RoyaumeUni).size(), 14u);

  auto a = analyser_texte("", liste, surdose);
  EXPECT_TRUE(a.debuts_mots.empty() && a.fins_phrases.empty() && a.mentions.empty());
  a = analyser_texte(" ,;", liste, surdose);
  EXPECT_TRUE(a.debuts_mots.empty() && a.mentions.empty());

  a = analyser_texte("Prenez du paracétamol.", liste, surdose);
  ASSERT_EQ(a.mentions.size(), 1u);
  EXPECT_EQ(a.mentions[0].mot, 2u);
  EXPECT_EQ(a.mentions[0].phrase, 0u);
  EXPECT_FALSE(a.mentions[0].apres_surdose);

  // The overdose window counts words across sentence ends.
  EXPECT_TRUE(analyser_texte("Trop de paracétamol", liste, surdose).mentions[0].apres_surdose);
  EXPECT_TRUE(analyser_texte("En cas de surdose. Le paracétamol", liste, surdose).mentions[0].apres_surdose);
  EXPECT_FALSE(analyser_texte("surdose un deux trois paracétamol", liste, surdose).mentions[0].apres_surdose);

  // The longer name wins and its words start no other mention.
  a = analyser_texte("charbon activé ibuprofène", liste, surdose);
  ASSERT_EQ(a.mentions.size(), 2u);
  EXPECT_EQ(a.mentions[0].substance, 1u);
  EXPECT_EQ(a.mentions[1].mot, 2u);

  a = analyser_texte("1.5 g; enfant! ibuprofène", liste, surdose);
  EXPECT_EQ(a.fins_phrases.size(), 2u);
  EXPECT_EQ(a.mentions[0].phrase, 2u);
  a = analyser_texte("dose; enfant", liste, surdose);
  EXPECT_EQ(a.fins_phrases, (std::vector<std::size_t>{5}));

  // A name longer than what is left never matches.
  const std::vector<SubstanceConnue> longue = {{{{"charbon", "active"}}, "x"}};
  a = analyser_texte("du charbon", longue, surdose);
  EXPECT_TRUE(a.mentions.empty());
}

}  // namespace
}  // namespace kavelo::moteur
