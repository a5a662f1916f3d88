#include "texte_normalise.hpp"

#include <gtest/gtest.h>

namespace kavelo {
namespace {

TEST(NormaliserTexte, FoldsCaseAccentsAndPunctuation) {
  const std::pair<std::string, std::string> cas[] = {
      {"L'Œuf  brûlé !", "l oeuf brule"},
      {"Co-amoxiclav", "co amoxiclav"},
      {"chasse d'eau", "chasse d eau"},
      {"someone's", "someone s"},
      {"someone\u2019s", "someone s"},
      {"Ñandú", "nandu"},  // the one fold of every search takes ñ, ß, ì too
      {"ÉTÉ", "ete"},
      {"Æther", "aether"},
      {" ,;!? … \u00a0", ""},
      {"", ""},
      {"12,5 mg/kg", "12 5 mg kg"},
      {"ÀÏÔÙ Ÿ ß ì", "aiou y ss i"},
  };
  for (const auto& [entree, attendu] : cas) EXPECT_EQ(normaliser_texte(entree), attendu) << entree;
}

}  // namespace
}  // namespace kavelo
