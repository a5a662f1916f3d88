#include "json_strict.hpp"

#include <gtest/gtest.h>

namespace kavelo {
namespace {

TEST(LireJsonStrict, RefusesRepeatedKeysAtAnyDepthAndTrailingText) {
  struct Cas {
    std::string texte;
    bool accepte;
  };
  const std::vector<Cas> cas = {
      {R"({"a":1,"b":{"a":2}})", true},  // the same key in two objects
      {R"([{"a":1},{"a":2}])", true},   {" \n{\"a\":1}\t\n", true},
      {R"({"a":1,"a":1})", false},      {R"({"x":{"a":1,"b":2,"a":3}})", false},
      {R"([{"a":1,"a":2}])", false},    {R"({"a":1},)", false},
      {R"({"a":1} {})", false},         {"", false},
  };
  for (const auto& c : cas) EXPECT_EQ(lire_json_strict(c.texte).has_value(), c.accepte) << c.texte;
  EXPECT_EQ(lire_json_strict(R"({"code":"a","code":"b"})").error().texte(),
            "clé « code » en double");
}

TEST(LireJsonRecordTexte, PlacesARepeatedKeyAndTheEndOfTheValue) {
  const std::vector<std::pair<std::string, std::string>> doublons = {
      {R"({"a":1,"a":2})", "duplicate field `a` at line 1, column 10"},
      {"{\"x\": {\"b\":1,\n  \"b\":2}}", "duplicate field `b` at line 2, column 5"},
      // Columns count bytes, as the library does: é is two.
      {"[{\"\u00e9\":1,\"\u00e9\":2}]", "duplicate field `\u00e9` at line 1, column 13"},
  };
  for (const auto& [texte, attendu] : doublons) {
    auto lu = lire_json_record_texte(texte);
    ASSERT_FALSE(lu) << texte;
    EXPECT_EQ(lu.error().texte(), attendu);
  }
  // Syntax errors keep the library's own text, without its bracketed prefix.
  EXPECT_EQ(lire_json_record_texte("{\"a\":}")
                .error()
                .texte()
                .rfind("parse error at line 1, column 6", 0),
            0u);
  EXPECT_EQ(lire_json_record_texte(R"({"a":1,"b":{"a":2}})").value(),
            Json::parse(R"({"a":1,"b":{"a":2}})"));

  EXPECT_EQ(position_fin_json("{\"a\":1}"), " at line 1, column 7");
  EXPECT_EQ(position_fin_json("{\n\"a\":1\n} \n\t"), " at line 3, column 1");
  EXPECT_EQ(position_fin_json(""), " at line 1, column 0");
}

}  // namespace
}  // namespace kavelo
