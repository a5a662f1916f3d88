#include "url.hpp"

#include <gtest/gtest.h>

namespace kavelo::plateforme {
namespace {

TEST(DecoderPourcent, DecodesEscapesAndKeepsTheRest) {
  struct Cas {
    std::string entree, attendu;
  };
  const std::vector<Cas> cas = {
      {"%2E%2E/x", "../x"},
      {"a%20b", "a b"},
      {"a%2Fb%5cc", "a/b\\c"},
      {"plugin:event%7Clisten", "plugin:event|listen"},
      {"100%", "100%"},
      {"%4", "%4"},
      {"%zz%41", "%zzA"},
      {"caf%C3%A9", "café"},
      {"%FF", "\xEF\xBF\xBD"},            // a lone invalid byte
      {"a%C3", "a\xEF\xBF\xBD"},          // a cut sequence at the end
      {"%ED%A0%80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate is not UTF-8
      {"%F0%9F%97%BA", "\xF0\x9F\x97\xBA"},
  };
  for (const auto& c : cas) EXPECT_EQ(decoder_pourcent(c.entree), c.attendu) << c.entree;
}

}  // namespace
}  // namespace kavelo::plateforme
