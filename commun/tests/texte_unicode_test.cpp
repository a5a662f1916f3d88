#include "texte_unicode.hpp"

#include <gtest/gtest.h>

#include "casse_unicode.hpp"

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
      {"", 0},         {"abcd", 4}, {"éèàùçôîï", 8},
      {"日本語", 3},   {"😀😀", 2},   {"\xff\xfe", 2},  // each stray byte is one character
      {"\xe6\x97", 2},                                // a truncated sequence too
  };
  for (const auto& c : cas) EXPECT_EQ(nombre_caracteres(c.texte), c.attendu) << c.texte;
}

TEST(CouperBlancs, SplitsOnRunsOfUnicodeWhiteSpace) {
  using V = std::vector<std::string_view>;
  EXPECT_EQ(couper_blancs(""), V{});
  EXPECT_EQ(couper_blancs(" \t\n"), V{});
  EXPECT_EQ(couper_blancs("4321 9876"), (V{"4321", "9876"}));
  EXPECT_EQ(couper_blancs("\u00A0+4321\u3000\n 9876 mot"), (V{"+4321", "9876", "mot"}));
  EXPECT_EQ(couper_blancs("a\u200Bb"), V{"a\u200Bb"});
}

TEST(EstUtf8Valide, RefusesStrayOverlongAndSurrogateSequences) {
  for (const std::string bon : {"", "abc", "été", "日本語", "😀"})
    EXPECT_TRUE(est_utf8_valide(bon)) << bon;
  for (const std::string mauvais :
       {"\xff", "a\x80", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe6\x97"}) {
    EXPECT_FALSE(est_utf8_valide(mauvais)) << mauvais;
  }
}

TEST(Utf8AvecRemplacement, OneMarkPerMaximalSubpartOrPerByteAsAsked) {
  const std::string r = "\xEF\xBF\xBD";
  struct Cas {
    std::string octets;
    std::string sous_partie;  // the web's rule
    std::string par_octet;
  };
  const std::vector<Cas> cas = {
      {"", "", ""},
      {"été 日😀", "été 日😀", "été 日😀"},
      {"a\xFF" "b", "a" + r + "b", "a" + r + "b"},
      // A 4-byte start cut short is one subpart, three bytes.
      {"\xF0\x9F\x98", r, r + r + r},
      {"\xF0\x9F\x98z", r + "z", r + r + r + "z"},
      // The second byte outside the lead's range ends the subpart at the lead.
      {"\xE0\x80\x80", r + r + r, r + r + r},
      {"\xED\xA0\x80", r + r + r, r + r + r},
      {"\xF4\x90\x80\x80", r + r + r + r, r + r + r + r},
      {"\xC0\xAF", r + r, r + r},
      {"\xE6\x97" "\xE6\x97\xA5", r + "日", r + r + "日"},
      {"\x80\x80", r + r, r + r},
  };
  // The code points say the same text, character for character.
  const auto en_utf8 = [](const std::u32string& points) {
    std::string s;
    for (char32_t p : points) ajouter_caractere(p, s);
    return s;
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(utf8_avec_remplacement(c.octets), c.sous_partie) << c.octets;
    EXPECT_EQ(utf8_avec_remplacement(c.octets, RemplacementUtf8::ParOctet), c.par_octet) << c.octets;
    EXPECT_EQ(en_utf8(points_avec_remplacement(c.octets)), c.sous_partie) << c.octets;
    EXPECT_EQ(en_utf8(points_avec_remplacement(c.octets, RemplacementUtf8::ParOctet)), c.par_octet)
        << c.octets;
  }
}

TEST(Caracteres, DecodesForwardAndBackwardAndEncodesAgain) {
  const std::string texte = "aé日😀";
  const auto e = caractere_a(texte, 1);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->point, U'é');
  EXPECT_EQ(e->longueur, 2u);
  EXPECT_FALSE(caractere_a(texte, 2));  // inside "é"
  EXPECT_FALSE(caractere_a(texte, texte.size()));
  const auto emoji = caractere_avant(texte, texte.size());
  ASSERT_TRUE(emoji);
  EXPECT_EQ(emoji->point, U'😀');
  EXPECT_EQ(emoji->longueur, 4u);
  EXPECT_EQ(caractere_avant(texte, 6)->point, U'日');
  EXPECT_FALSE(caractere_avant(texte, 0));
  EXPECT_FALSE(caractere_avant("a\xff", 2));
  EXPECT_FALSE(caractere_a("\xc0\xa0", 0));  // an overlong form

  std::string recode;
  for (const char32_t c : {U'a', U'é', U'日', U'😀'}) ajouter_caractere(c, recode);
  EXPECT_EQ(recode, texte);
}

TEST(LettresEtChiffres, AreUnicodesAlphabeticAndNumericCharacters) {
  for (const char32_t c :
       {U'a', U'Z', U'0', U'é', U'ß', U'ÿ', U'日', U'٣', U'Ⅳ', U'²', U'½', U'①'}) {
    EXPECT_TRUE(est_lettre_ou_chiffre(c)) << static_cast<std::uint32_t>(c);
  }
  for (const char32_t c : {U' ', U'-', U'_', U'\'', U'’', U'«', U'…', U'€', U'\u00A0', U'\u0301'}) {
    EXPECT_FALSE(est_lettre_ou_chiffre(c)) << static_cast<std::uint32_t>(c);
  }
}

}  // namespace
}  // namespace kavelo
