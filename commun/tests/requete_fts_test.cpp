#include "requete_fts.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kavelo {
namespace {

TEST(RequeteFts, PhrasesJoinedWithTheLastAsAPrefixWhenAsked) {
  using V = std::vector<std::string>;
  struct Cas {
    V mots;
    JonctionFts jonction;
    bool prefixe;
    std::string attendu;
  };
  const std::vector<Cas> cas = {
      {V{}, JonctionFts::Ou, true, ""},
      {V{"eau"}, JonctionFts::Ou, false, "\"eau\""},
      {V{"eau"}, JonctionFts::Et, true, "\"eau\"*"},
      {V{"eau", "potable"}, JonctionFts::Et, true, "\"eau\" AND \"potable\"*"},
      {V{"eau", "potable", "été"}, JonctionFts::Ou, false, "\"eau\" OR \"potable\" OR \"été\""},
      // A quote cannot end the phrase early: it is doubled, as FTS5 reads it.
      {V{"a\"b OR c"}, JonctionFts::Ou, false, "\"a\"\"b OR c\""},
  };
  for (const Cas& c : cas) EXPECT_EQ(ecrire_requete_fts(c.mots, c.jonction, c.prefixe), c.attendu);
}

}  // namespace
}  // namespace kavelo
