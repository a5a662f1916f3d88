#include "preparation/notes_fiches.hpp"

#include <gtest/gtest.h>

#include "foyer_essai.hpp"

namespace kavelo::moteur {
namespace {

using test_foyer::compter;
using test_foyer::executer;
using test_foyer::FoyerEssai;
using test_foyer::refus_de;
using test_foyer::valeur;

std::string repete(std::string_view motif, std::size_t fois) {
  std::string s;
  for (std::size_t i = 0; i < fois; ++i) s += motif;
  return s;
}

class NotesFiches : public FoyerEssai {
 protected:
  std::vector<NoteFiche> notes(std::string_view document) {
    return valeur(lister_notes_fiches(base, document));
  }
  // Rows of the change journal and stamps of the sync registry: any write
  // that reached the triggers moves one of them.
  std::pair<std::int64_t, std::int64_t> traces() {
    return {compter(base, "SELECT count(*) FROM journal"),
            compter(base, "SELECT max(lamport) FROM synchro_lignes")};
  }
};

TEST_F(NotesFiches, RefusesABadKeyOrALongNoteBeforeAnyWrite) {
  struct Cas {
    std::string document;
    std::int64_t numero;
    std::string texte;
    std::string francais, anglais;
  };
  const std::vector<Cas> cas = {
      {"kavelo-preparation", 0, "x", "Fiche inconnue : kavelo-preparation 0",
       "Unknown guide: kavelo-preparation 0"},
      {"kavelo-preparation", -3, "x", "Fiche inconnue : kavelo-preparation -3",
       "Unknown guide: kavelo-preparation -3"},
      // A blank key is shown as it came, spaces included.
      {"  ", 4, "x", "Fiche inconnue :    4", "Unknown guide:    4"},
      {"\u3000", 1, "x", "Fiche inconnue : \u3000 1", "Unknown guide: \u3000 1"},
      {"kavelo-preparation", 1, repete("a", kNoteFicheMax + 1), "La note dépasse 20000 caractères.",
       "The note is longer than 20000 characters."},
  };
  for (const Cas& c : cas) {
    const auto r = noter_fiche(base, c.document, c.numero, c.texte);
    ASSERT_FALSE(r) << c.document << " " << c.numero;
    EXPECT_EQ(refus_de(r.error()).francais, c.francais);
    EXPECT_EQ(refus_de(r.error()).anglais, c.anglais);
  }
  EXPECT_EQ(compter(base, "SELECT count(*) FROM notes_fiches"), 0);
}

TEST_F(NotesFiches, CountsCharactersOfTheTrimmedText) {
  // 20000 accented letters, two bytes each, with white space around them.
  const std::string longue = repete("é", kNoteFicheMax);
  valeur(noter_fiche(base, "kavelo-preparation", 1, " \t\n" + longue + "\u00A0 "));
  const auto lues = notes("kavelo-preparation");
  ASSERT_EQ(lues.size(), 1u);
  EXPECT_EQ(lues[0].texte, longue);
}

TEST_F(NotesFiches, ComeBackByNumberForTheExactDocumentKeyOnly) {
  valeur(noter_fiche(base, "kavelo-preparation", 7, "sept"));
  valeur(noter_fiche(base, "kavelo-preparation", 2, "  deux  "));
  valeur(noter_fiche(base, " kavelo-preparation ", 1, "espacée"));
  valeur(noter_fiche(base, "kavelo-preparedness-us", 1, "one"));

  const auto lues = notes("kavelo-preparation");
  ASSERT_EQ(lues.size(), 2u);
  EXPECT_EQ(Json(lues).dump(), R"([{"numero":2,"texte":"deux"},{"numero":7,"texte":"sept"}])");
  ASSERT_EQ(notes(" kavelo-preparation ").size(), 1u);
  EXPECT_EQ(notes(" kavelo-preparation ")[0].texte, "espacée");
  EXPECT_TRUE(notes("Kavelo-preparation").empty());
  EXPECT_TRUE(notes("sans-notes").empty());

  valeur(noter_fiche(base, "kavelo-preparation", 7, "remplacée"));
  EXPECT_EQ(notes("kavelo-preparation")[1].texte, "remplacée");
}

TEST_F(NotesFiches, TheSameTextTwiceTouchesNeitherTheJournalNorTheRegistry) {
  valeur(noter_fiche(base, "kavelo-preparation", 3, "Vérifier la lampe"));
  const auto avant = traces();
  valeur(noter_fiche(base, "kavelo-preparation", 3, "  Vérifier la lampe "));
  EXPECT_EQ(traces(), avant);
  valeur(noter_fiche(base, "kavelo-preparation", 3, "Vérifier les piles"));
  EXPECT_NE(traces(), avant);
}

TEST_F(NotesFiches, ABlankTextDeletesThroughTheSynchronisedTable) {
  // Nothing to delete is no error.
  valeur(noter_fiche(base, "kavelo-preparation", 5, "   "));
  valeur(noter_fiche(base, "kavelo-preparation", 5, "note"));
  ASSERT_EQ(compter(base,
                    "SELECT count(*) FROM synchro_lignes WHERE tab = 'notes_fiches' "
                    "AND rid IS NOT NULL"),
            1);
  valeur(noter_fiche(base, "kavelo-preparation", 5, " \n "));
  EXPECT_TRUE(notes("kavelo-preparation").empty());
  // The registry keeps the deletion, for the linked devices.
  EXPECT_EQ(compter(base,
                    "SELECT count(*) FROM synchro_lignes WHERE tab = 'notes_fiches' "
                    "AND rid IS NULL"),
            1);
  EXPECT_EQ(compter(base,
                    "SELECT count(*) FROM journal WHERE sujet = 'notes_fiches' "
                    "AND action = 'retrait'"),
            1);
}

TEST_F(NotesFiches, ARowOfTheWrongTypeEndsTheListing) {
  executer(base, "INSERT INTO notes_fiches VALUES ('doc', 'deux', 'texte')");
  EXPECT_FALSE(lister_notes_fiches(base, "doc"));
}

}  // namespace
}  // namespace kavelo::moteur
