#include "bibliotheque/passage.hpp"

#include <gtest/gtest.h>

namespace kavelo::moteur {
namespace {

TEST(LibellerSourceCitee, TitleThenWhatIsKnown) {
  struct Cas {
    std::string titre;
    std::optional<std::int32_t> annee;
    std::optional<std::int64_t> page;
    std::optional<std::string> repere;
    std::string libelle;
  };
  const std::vector<Cas> cas = {
      {"Guide", std::nullopt, std::nullopt, std::nullopt, "Guide"},
      {"", std::nullopt, std::nullopt, std::nullopt, ""},
      {"Guide", 2019, 12, "§ 3", "Guide (2019), p. 12, § 3"},
      {"Guide", std::nullopt, std::nullopt, "", "Guide, "},
      {"Guide", std::nullopt, 0, std::nullopt, "Guide, p. 0"},
      {"Guide", -45, std::nullopt, std::nullopt, "Guide (-45)"},
  };
  for (const Cas& c : cas) {
    Passage p;
    p.titre = c.titre;
    p.annee = c.annee;
    p.page = c.page;
    p.repere = c.repere;
    p.texte = "ignoré";
    EXPECT_EQ(libeller_source_citee(p), c.libelle);
  }
}

}  // namespace
}  // namespace kavelo::moteur
