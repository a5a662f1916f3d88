#include "fiche_foyer/assemblage_fiche.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kavelo::moteur::fiche_foyer {
namespace {

// `n` lines of `taille` bytes each (a line feed follows each in the sheet).
std::vector<std::string> lignes(std::size_t n, std::size_t taille, char c = 'x') {
  return std::vector<std::string>(n, std::string(taille, c));
}

SectionFiche section(std::string titre, std::vector<std::string> l) {
  SectionFiche s;
  s.titre = std::move(titre);
  s.lignes = std::move(l);
  return s;
}

TEST(AjouterLignesBornees, StopsAtTheFirstItemThatReachesTheBudgetAndCountsTheRest) {
  struct Cas {
    std::vector<std::string> elements;
    std::size_t budget;
    bool anglais;
    std::string attendu;
  };
  const Cas cas[] = {
      {{"aaaa", "bbbb"}, 100, false, "aaaa\nbbbb\n"},
      // "aaaa\n" is 5 bytes; 5 + 4 = 9 is not below 9: the second is left out.
      {{"aaaa", "bbbb"}, 9, false, "aaaa\n(… 1 ligne de plus, à voir dans Kavelo.)\n"},
      {{"aaaa", "bbbb"}, 10, false, "aaaa\nbbbb\n"},
      // A shorter item after one that does not fit stays out.
      {{"aaaa", "bbbbbbbb", "c"}, 12, true, "aaaa\n(… 2 more lines not shown; see Kavelo.)\n"},
      {{"aaaa", "b", "c", "d"}, 4, false, "(… 4 lignes de plus, à voir dans Kavelo.)\n"},
      {{}, 0, false, ""},
  };
  for (const Cas& c : cas) {
    std::string texte = "début\n";
    const std::size_t ajoutes = ajouter_lignes_bornees(c.anglais, texte, c.elements, c.budget);
    EXPECT_EQ(texte, "début\n" + c.attendu) << c.budget;
    EXPECT_EQ(ajoutes, c.attendu.size()) << c.budget;
  }
}

TEST(AssemblerFiche, HeadingLinesTakeHalfTheBudgetAndSectionsShareTheRestInTurn) {
  // Ten heading lines of 99 bytes: 1000 bytes with their line feeds.
  const std::vector<std::string> entete = lignes(10, 99, 'e');
  // The first section uses 100 bytes of its 1300; the second gets the
  // 2600 - 100 left, and holds 24 lines of 99 bytes where 1300 would hold 13.
  const std::vector<SectionFiche> sections = {section("Premier :", lignes(1, 89, 'a')),
                                              section("Vide :", {}),
                                              section("Second :", lignes(30, 99, 'b'))};
  const std::string fiche = assembler_fiche(entete, sections, 3600, false);
  EXPECT_EQ(fiche.find("Vide"), std::string::npos);
  EXPECT_FALSE(fiche.ends_with('\n'));
  EXPECT_TRUE(fiche.starts_with(std::string(99, 'e')));
  EXPECT_EQ(fiche.at(99), '\n');
  EXPECT_NE(fiche.find("Premier :\n" + std::string(89, 'a') + "\nSecond :\n"), std::string::npos);
  EXPECT_EQ(std::ranges::count(fiche, 'b'), 24 * 99);
  EXPECT_TRUE(fiche.ends_with("(… 6 lignes de plus, à voir dans Kavelo.)"));

  // Both full: the first holds 12 lines in its 1300 bytes, the second 13
  // in the 1344 that the first's lines and note leave.
  const std::vector<SectionFiche> pleines = {section("Premier :", lignes(30, 99, 'y')),
                                             section("Second :", lignes(30, 99, 'z'))};
  const std::string serree = assembler_fiche(entete, pleines, 3600, false);
  EXPECT_EQ(std::ranges::count(serree, 'y'), 12 * 99);
  EXPECT_EQ(std::ranges::count(serree, 'z'), 13 * 99);
}

TEST(AssemblerFiche, HeadingLinesOverHalfTheBudgetAndNothingLeftForTheSections) {
  const std::vector<SectionFiche> sections = {section("Stocks :", {"- Eau."}),
                                              section("Sacs :", {"- Sac de Léa."})};
  // Without a kept section the heading lines have the whole budget.
  EXPECT_EQ(assembler_fiche(lignes(5, 9), {}, 100, true),
            "xxxxxxxxx\nxxxxxxxxx\nxxxxxxxxx\n"
            "xxxxxxxxx\nxxxxxxxxx");
  // With sections: half of 100; the sixth line would reach it, and the
  // sections are left only their notes, their headings counted.
  const std::string fiche = assembler_fiche(lignes(8, 9), sections, 100, false);
  EXPECT_TRUE(fiche.starts_with(std::string(9, 'x') + "\n")) << fiche;
  EXPECT_NE(fiche.find("(… 3 lignes de plus, à voir dans Kavelo.)\n(… 2 lignes de plus, à voir "
                       "dans Kavelo.)\n(… 2 lignes de plus"),
            std::string::npos)
      << fiche;
  EXPECT_TRUE(fiche.ends_with("(… 2 lignes de plus, à voir dans Kavelo.)")) << fiche;
  EXPECT_EQ(fiche.find("Stocks"), std::string::npos);
}

}  // namespace
}  // namespace kavelo::moteur::fiche_foyer
