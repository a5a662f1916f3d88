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

}  // namespace
}  // namespace kavelo
