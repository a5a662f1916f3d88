#include "ecrivain_json.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace kavelo {
namespace {

TEST(TexteReelCourt, PlainDecimalFromOneHundredThousandthToBelowTenQuadrillion) {
  struct Cas {
    double valeur;
    std::string attendu;
  };
  const std::vector<Cas> cas = {
      {2.0, "2.0"},
      {0.25, "0.25"},
      {-0.0, "-0.0"},
      {0.0, "0.0"},
      {45.0, "45.0"},
      {0.1, "0.1"},
      {1.0 / 3.0, "0.3333333333333333"},
      {123456.789, "123456.789"},
      {1e-5, "0.00001"},
      {9.99e-6, "9.99e-6"},
      {1.5e-7, "1.5e-7"},
      {9999999999999998.0, "9999999999999998.0"},
      {1e16, "1e16"},
      {1.25e20, "1.25e20"},
      {-1e300, "-1e300"},
      {std::numeric_limits<double>::denorm_min(), "5e-324"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(texte_reel_court(c.valeur), c.attendu) << c.attendu;
    EXPECT_EQ(std::strtod(texte_reel_court(c.valeur).c_str(), nullptr), c.valeur) << c.attendu;
  }
}

TEST(EcrivainJson, WritesCompactMembersWithOneCommaBetweenEach) {
  EcrivainJson json;
  json.debut_objet();
  json.champ("a", std::int64_t{-3});
  json.cle("liste");
  json.debut_liste();
  json.reel(1.0);
  json.reel(std::nan(""));
  json.debut_objet();
  json.fin_objet();
  json.debut_liste();
  json.fin_liste();
  json.fin_liste();
  json.champ("b", std::optional<std::string>{});
  json.champ("c", true);
  json.fin_objet();
  EXPECT_EQ(json.sortie(), R"({"a":-3,"liste":[1.0,null,{},[]],"b":null,"c":true})");
}

TEST(EcrivainJson, EscapesQuotesBackslashesAndControlCharactersOnly) {
  std::string sortie;
  ajouter_texte_json(sortie, "\"\\\b\t\n\f\r\x01\x1f é€");
  EXPECT_EQ(sortie, "\"\\\"\\\\\\b\\t\\n\\f\\r\\u0001\\u001f é€\"");
}

TEST(EcrivainJson, KeepsThePlainTextAroundEachEscapeInOrder) {
  struct Cas {
    std::string_view texte;
    std::string_view attendu;
  };
  const Cas cas[] = {
      {"", R"("")"},
      {"rien à échapper", R"("rien à échapper")"},
      {"\"début", R"("\"début")"},
      {"fin\n", R"("fin\n")"},
      {"a\tb\\c\"d", R"("a\tb\\c\"d")"},
      {"\n\n", R"("\n\n")"},
      {std::string_view("zéro\0octet", 11), R"("zéro\u0000octet")"},
  };
  for (const Cas& c : cas) {
    std::string sortie = "x";
    ajouter_texte_json(sortie, c.texte);
    EXPECT_EQ(sortie, "x" + std::string(c.attendu)) << c.texte;
  }
}

}  // namespace
}  // namespace kavelo
