#include "lignes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kavelo {
namespace {

TEST(CouperLignes, TheLastLineFeedAndTheCarriageReturnsAsAsked) {
  using V = std::vector<std::string_view>;
  struct Cas {
    std::string texte;
    V sans_regle;        // the default: no line after the last feed, "\r" dropped
    V apres_dernier;     // one more line after a final feed
    V avec_retour;       // every "\r" kept
  };
  const std::vector<Cas> cas = {
      {"", V{}, V{""}, V{}},
      {"\n", V{""}, V{"", ""}, V{""}},
      {"a", V{"a"}, V{"a"}, V{"a"}},
      {"a\nb", V{"a", "b"}, V{"a", "b"}, V{"a", "b"}},
      {"a\nb\n", V{"a", "b"}, V{"a", "b", ""}, V{"a", "b"}},
      {"a\r\n\r\nb\r", V{"a", "", "b"}, V{"a", "", "b"}, V{"a\r", "\r", "b\r"}},
      {"a\n\n", V{"a", ""}, V{"a", "", ""}, V{"a", ""}},
      {"\r", V{""}, V{""}, V{"\r"}},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(couper_lignes(c.texte), c.sans_regle) << c.texte;
    EXPECT_EQ(couper_lignes(c.texte, {.ligne_apres_dernier_saut = true}), c.apres_dernier) << c.texte;
    EXPECT_EQ(couper_lignes(c.texte, {.sans_retour_chariot = false}), c.avec_retour) << c.texte;
  }
}

}  // namespace
}  // namespace kavelo
