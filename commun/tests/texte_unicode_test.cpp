#include "texte_unicode.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kavelo {
namespace {

TEST(RognerBlancs, RemovesUnicodeWhiteSpaceAtBothEndsOnly) {
  struct Cas {
    std::string texte;
    std::string attendu;
  };
  const std::vector<Cas> cas = {
      {"", ""},
      {"   ", ""},
      {" code secret ", "code secret"},
      {"\t\n\v\f\r1234\r\n", "1234"},
      {"\u00A0\u3000\u2003été\u2028\u0085", "été"},
      {"\u200Bcode\u200B", "\u200Bcode\u200B"},  // zero-width space is not white space
      {"\xff code \xfe", "\xff code \xfe"},      // invalid bytes stop the trimming
      {" \xc0\xa0 ", "\xc0\xa0"},                // an overlong space is not a space
  };
  for (const auto& c : cas) EXPECT_EQ(rogner_blancs(c.texte), c.attendu) << c.texte;
}

TEST(NombreCaracteres, CountsScalarValuesNotBytes) {
  struct Cas {
    std::string texte;
    std::size_t attendu;
  };
  const std::vector<Cas> cas = {
      {"", 0}, {"abcd", 4}, {"éèàùçôîï", 8}, {"日本語", 3}, {"😀😀", 2},
      {"\xff\xfe", 2},      // each stray byte is one character
      {"\xe6\x97", 2},      // a truncated sequence too
  };
  for (const auto& c : cas) EXPECT_EQ(nombre_caracteres(c.texte), c.attendu) << c.texte;
}

}  // namespace
}  // namespace kavelo
