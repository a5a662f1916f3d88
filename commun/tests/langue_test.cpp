#include "langue.hpp"

#include <gtest/gtest.h>

namespace kavelo {
namespace {

TEST(Langue, OnlyTrimmedFrInAnyCaseIsFrench) {
  struct Cas {
    std::string texte;
    bool francais;
  };
  const std::vector<Cas> cas = {
      {"fr", true}, {"FR", true}, {"Fr", true}, {"fR", true}, {" fr ", true}, {"fr\n", true},
      {"\t\v\f\rfr", true},
      {"\u00A0fr\u00A0", true},            // no-break spaces
      {"\u3000fr\u2003\u2028", true},      // ideographic, em space, line separator
      {"\u0085fr\u1680", true},            // next line, ogham space mark
      {"fr-FR", false}, {"fra", false}, {"français", false}, {"en", false}, {"", false},
      {"f r", false}, {"\u200Bfr", false},  // zero-width space is not white space
      {"de", false}, {"\xff" "fr", false},
  };
  for (const auto& c : cas) EXPECT_EQ(langue_est_francais(c.texte), c.francais) << c.texte;
}

TEST(Langue, LastChoiceWins) {
  EXPECT_FALSE(anglais());
  choisir_langue("en");
  EXPECT_TRUE(anglais());
  choisir_langue("fr");
  EXPECT_FALSE(anglais());
}

}  // namespace
}  // namespace kavelo
