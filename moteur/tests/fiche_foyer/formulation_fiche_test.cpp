/*
 * Checks, without any database, how expiry dates, notes and quantities are worded for the sheet,
 * the boolean argument choosing English over French.
 */
#include "fiche_foyer/formulation_fiche.hpp"

#include <gtest/gtest.h>

#include "calendrier/dates.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur::fiche_foyer {
namespace {

TEST(FormulationFiche, ExpiriesReadAgainstToday) {
  const std::int64_t j = *jours_depuis_date("2026-03-10");
  struct Cas {
    std::string date;
    std::string fr, en;
  };
  // A time after the date is ignored. 2026-02-30 runs on to 2 March, hence 10 - 2 = 8 days, while
  // month 13 or a missing zero gives an empty text.
  for (const Cas& c :
       {Cas{"2026-03-10", "aujourd'hui", "today"}, Cas{"2026-03-11T08:00", "demain", "tomorrow"},
        Cas{"2026-03-12", "dans 2 jours", "in 2 days"},
        Cas{"2026-03-09", "dépassé de 1 jour", "1 day ago"},
        Cas{"2026-03-01", "dépassé de 9 jours", "9 days ago"},
        Cas{"2026-02-30", "dépassé de 8 jours", "8 days ago"},  // into March
        Cas{"2026-13-01", "", ""}, Cas{"2026-3-1", "", ""}, Cas{"bientôt", "", ""}}) {
    EXPECT_EQ(echeance_relative(j, false, c.date), c.fr) << c.date;
    EXPECT_EQ(echeance_relative(j, true, c.date), c.en) << c.date;
  }
}

TEST(FormulationFiche, NotesAreMadeCompactAndCut) {
  EXPECT_EQ(texte_resserre("  deux\n mots\t "), "deux mots");
  const std::string longue(300, 'a');
  EXPECT_EQ(texte_resserre(longue), std::string(240, 'a') + "…");
  // Each "é" takes two bytes in UTF-8, so a cut by bytes would keep only half as many; 240
  // characters plus the ellipsis make 241.
  std::string accents;
  for (int i = 0; i < 300; ++i) accents += "é";
  EXPECT_EQ(nombre_caracteres(texte_resserre(accents)), 241u);
  EXPECT_EQ(texte_resserre(std::string(240, 'b')), std::string(240, 'b'));
}

TEST(FormulationFiche, QuantitiesKeepOneDecimalAtMost) {
  struct Cas {
    double x;
    std::string fr, en;
  };
  // 2.25 is exact in binary and must round up to 2.3, where printf's usual rounding to even would
  // give 2.2.
  for (const Cas& c : {Cas{2.25, "2,3", "2.3"}, Cas{3.0, "3", "3"}, Cas{0.5, "0,5", "0.5"},
                       Cas{1.04, "1", "1"}, Cas{12.96, "13", "13"}}) {
    EXPECT_EQ(nombre_lisible(false, c.x), c.fr) << c.x;
    EXPECT_EQ(nombre_lisible(true, c.x), c.en) << c.x;
  }
}

}  // namespace
}  // namespace kavelo::moteur::fiche_foyer
