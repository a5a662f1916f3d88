#include "motif_pcre.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kavelo {
namespace {

using Bornes = std::vector<std::pair<std::size_t, std::size_t>>;

Bornes bornes(const Motif& m, std::string_view texte) {
  Bornes b;
  for (const auto& c : m.toutes(texte)) b.emplace_back(c.debut, c.fin);
  return b;
}

TEST(Motif, UnicodeClassesAndEveryMatchInBytes) {
  struct Cas {
    const char* motif;
    std::string texte;
    Bornes attendu;
  };
  const std::vector<Cas> cas = {
      // Words past multi-byte letters: "Œ" is 2 bytes, "û" and "é" 2 each.
      {R"([\p{L}\p{N}]+)", "L'Œuf  brûlé 500", {{0, 1}, {2, 6}, {8, 15}, {16, 19}}},
      // A no-break space is a space; "mgx" is no "mg".
      {R"(\d\s*mg\b)", "500\u00a0mg, 20 mgx, 3mg", {{2, 7}, {17, 20}}},
      {R"(caf\b)", "café caf", {{6, 9}}},
      // Empty matches move on by one character, never inside one.
      {R"(x*)", "é", {{0, 0}, {2, 2}}},
      // A lookbehind sees the text before the match it starts.
      {R"((?<=\d)mg)", "5mg mg", {{1, 3}}},
  };
  for (const Cas& c : cas) EXPECT_EQ(bornes(Motif(c.motif), c.texte), c.attendu) << c.motif;
}

TEST(Motif, TextOutsideUtf8MatchesNothingAndIsLeftAsItIs) {
  const Motif m(R"(\d+)");
  const std::string abime = "12 \xC3 34";
  EXPECT_TRUE(m.toutes(abime).empty());
  EXPECT_FALSE(m.trouve(abime));
  EXPECT_EQ(m.remplacer_tout(abime, "#"), abime);
  EXPECT_EQ(m.remplacer_tout("12 é 34", "#"), "# é #");
}

// A long repeat outgrows the compiled matcher's own stack: the answer is
// still the one the pattern gives, not "no match".
TEST(Motif, ALongRepeatStillMatches) {
  const Motif m("(a|b)*c");
  const std::string texte = std::string(100'000, 'a') + "c";
  const auto c = m.chercher(texte);
  ASSERT_TRUE(c);
  EXPECT_EQ(*c, std::make_pair(std::size_t{0}, texte.size()));
  const auto toutes = m.toutes(texte);
  ASSERT_EQ(toutes.size(), 1u);
  EXPECT_EQ(toutes[0].groupe(texte, 1), "a");
  EXPECT_EQ(m.remplacer_tout(texte + "!", "<$1>"), "<a>!");
}

}  // namespace
}  // namespace kavelo
