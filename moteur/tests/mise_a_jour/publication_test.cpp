// Versions of the program as dotted decimal numbers, and the paths a release
// may name, as tables of cases.
#include "mise_a_jour/publication.hpp"

#include <gtest/gtest.h>

namespace kavelo::moteur::mise_a_jour {
namespace {

TEST(VersionProgramme, DottedDecimalNumbersCompareAsNumbersAndAnythingElseDoesNotRead) {
  struct Cas {
    const char* a;
    const char* b;
    std::strong_ordering attendu;
  };
  const Cas cas[] = {
      {"0.1.9", "0.1.63", std::strong_ordering::less},   {"0.1.63", "0.2.0", std::strong_ordering::less},
      {"0.1.64", "0.1.63", std::strong_ordering::greater}, {"1.0", "1.0.0", std::strong_ordering::equal},
      {"1.0.1", "1.0", std::strong_ordering::greater},    {"10.0", "9.99", std::strong_ordering::greater},
      {"0.01.2", "0.1.2", std::strong_ordering::equal},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    const auto r = comparer_versions(c.a, c.b);
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(*r == c.attendu);
  }
  for (const char* faux : {"", ".", "1.", ".1", "1..2", "v1.2", "1.2-rc1", "+1.2", "-1", " 1.2", "1.2 ", "1,2",
                           "1234567890.1", "0x10"}) {
    SCOPED_TRACE(faux);
    EXPECT_EQ(lire_version(faux), std::nullopt);
    EXPECT_EQ(comparer_versions(faux, "0.1.63"), std::nullopt);
    EXPECT_EQ(comparer_versions("0.1.63", faux), std::nullopt);
  }
  EXPECT_EQ(lire_version("0.1.63"), (std::vector<std::uint32_t>{0, 1, 63}));
  EXPECT_EQ(lire_version("999999999"), (std::vector<std::uint32_t>{999999999}));
}

TEST(CheminPublication, AReleaseWritesOnlyTheProgramsFilesNeverTheDataNorAStagedUpdate) {
  const std::pair<const char*, std::vector<std::string>> admis[] = {
      {"tembra_pont", {"tembra_pont"}},
      {"outils/llama/llama-server", {"outils", "llama", "llama-server"}},
      {"doc/donnees", {"doc", "donnees"}},
      {"donnees-exemple/a", {"donnees-exemple", "a"}},
  };
  for (const auto& [chemin, composants] : admis) {
    SCOPED_TRACE(chemin);
    const auto lu = composants_chemin_publication(chemin);
    ASSERT_TRUE(lu) << lu.error().texte();
    EXPECT_EQ(*lu, composants);
  }
  for (const char* refuse : {"donnees/foyer/foyer.sqlite", "DONNEES/x", "Donnees", ".mise-a-jour/tembra_pont",
                             ".mise-a-jour/essai", "/etc/passwd", "../tembra_pont", "outils/../../x", ".cache/x",
                             "a\x01" "b", "", "C:/x"}) {
    SCOPED_TRACE(refuse);
    EXPECT_FALSE(composants_chemin_publication(refuse));
  }
}

}  // namespace
}  // namespace kavelo::moteur::mise_a_jour
