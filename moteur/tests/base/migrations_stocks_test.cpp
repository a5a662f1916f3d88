#include "base/migrations_stocks.hpp"

#include <gtest/gtest.h>

#include "fichier_ancien_essai.hpp"

namespace kavelo::moteur {
namespace {

using namespace test_foyer;

// A pack of six 1.5 L bottles with two consumptions, an identical article of
// the new name to merge into, a case of 12 L, and a water object by the pack.
constexpr std::string_view kPacks = R"sql(
INSERT INTO habitations (id, nom, role) VALUES (1, 'Maison', 'principal');
INSERT INTO stock_articles (id, categorie, nom, quantite, unite, emplacement, peremption,
                            litres_par_unite) VALUES
  (1, 'eau', 'Pack d''eau 6 × 1,5 L', 2, 'pack', 'cave', '2027-01-01', 9),
  (2, 'eau', 'Bouteille de 1,5 L', 4, 'bouteille', 'cave', '2027-01-01', 1.5),
  (3, 'eau', 'Caisse d''eau 24 × 0,5 L', 1, ' Packs ', 'cave', NULL, 12),
  (4, 'nourriture', 'Riz 1 kg', 3, 'paquet', '', NULL, NULL);
INSERT INTO consommations (id, article_id, le, quantite) VALUES
  (1, 1, '2026-01-01', 1), (2, 1, '2026-02-01', 0.5), (3, 2, '2026-03-01', 2);
INSERT INTO objets (id, habitation_id, genre, format, quantite, poids_g) VALUES
  (1, 1, 'eau', 'pack', 2, 9000);
)sql";

class MigrationsStocks : public FichierAncien {};

TEST_F(MigrationsStocks, WaterIsCountedByTheBottleAndMergedIntoItsArticle) {
  creer_avec_lignes(kPacks);
  Base base = rouvrir();
  EXPECT_EQ(liste(base,
                  "SELECT id || ' ' || nom || ' ' || quantite || ' ' || unite || ' ' || "
                  "litres_par_unite FROM stock_articles WHERE categorie = 'eau' ORDER BY id"),
            (std::vector<std::string>{"2 Bouteille de 1,5 L 16.0 bouteille 1.5",
                                      "3 Bouteille de 50 cl 24.0 bouteille 0.5"}));
  EXPECT_EQ(liste(base,
                  "SELECT id || ' ' || article_id || ' ' || quantite FROM consommations "
                  "ORDER BY id"),
            (std::vector<std::string>{"1 2 6.0", "2 2 3.0", "3 2 2.0"}));
  EXPECT_EQ(liste(base, "SELECT nom FROM stock_articles WHERE id = 4"),
            std::vector<std::string>{"Riz, paquet de 1 kg"});
  EXPECT_EQ(liste(base,
                  "SELECT format || ' ' || quantite || ' ' || poids_g FROM objets "
                  "WHERE id = 1"),
            std::vector<std::string>{"bouteille 12.0 1500.0"});
}

TEST_F(MigrationsStocks, AFailureInsideLeavesEverythingAsItWas) {
  // Renaming the rice, the last step inside, fails.
  std::string lignes(kPacks);
  lignes += R"sql(
CREATE TRIGGER panne_essai BEFORE UPDATE ON stock_articles WHEN NEW.nom = 'Riz, paquet de 1 kg'
BEGIN SELECT RAISE(ABORT, 'panne d''essai'); END;
)sql";
  creer_avec_lignes(lignes);
  std::map<std::string, std::string> avant;
  {
    Base brut = ouvrir_sans_schema();
    avant = contenu_tables(brut);
  }
  auto ouverte = ouvrir_avec_schema();
  ASSERT_FALSE(ouverte);
  EXPECT_NE(ouverte.error().texte().find("panne d'essai"), std::string::npos);

  Base brut = ouvrir_sans_schema();
  const auto apres = contenu_tables(brut);
  for (const char* table : {"stock_articles", "consommations", "objets"}) {
    EXPECT_EQ(apres.at(table), avant.at(table)) << table;
  }
  EXPECT_EQ(compter(brut, "SELECT suspendu FROM journal_etat"), 0);
}

TEST_F(MigrationsStocks, AddedDatesComeFromTheJournalOrToday) {
  // Rows written with the journal quiet, then one `ajout` line per dated row
  // (2020-03-04 23:30 UTC, and a later one for the same object).
  creer_avec_lignes(R"sql(
UPDATE journal_etat SET suspendu = 1;
INSERT INTO habitations (id, nom, role) VALUES (1, 'Maison', 'principal');
INSERT INTO membres (id, prenom, categorie) VALUES (1, 'Léa', 'adulte');
INSERT INTO objets (id, habitation_id, genre, ajoute_le) VALUES (1, 1, 'radio', NULL),
  (2, 1, 'radio', NULL), (3, 1, 'radio', '2019-01-01');
INSERT INTO stock_articles (id, categorie, nom, quantite, unite) VALUES (1, 'eau', 'x', 1, 'l');
INSERT INTO sac_articles (id, membre_id, nom, present) VALUES (1, 1, 'a', 1), (2, 1, 'b', 0);
UPDATE journal_etat SET suspendu = 0;
)sql");
  {
    Base base = rouvrir();  // registers the rows
    const auto uid = base.texte("SELECT uid FROM synchro_lignes WHERE tab = 'objets' AND rid = 1");
    ASSERT_TRUE(uid && *uid);
    executer(
        base,
        "UPDATE objets SET ajoute_le = NULL WHERE id IN (1, 2);"
        "UPDATE stock_articles SET ajoute_le = NULL; UPDATE sac_articles SET ajoute_le = NULL;");
    auto ligne = base.preparer(
        "INSERT INTO journal (le_ms, appareil, sujet, sujet_uid, action) "
        "VALUES (?1, 1, 'objets', ?2, 'ajout')");
    ASSERT_TRUE(ligne);
    ASSERT_TRUE(ligne->lier(1, std::int64_t{1583364600000}).lier(2, **uid).executer());
    ligne->reinitialiser();
    ASSERT_TRUE(ligne->lier(1, std::int64_t{1600000000000}).lier(2, **uid).executer());
  }
  Base base = rouvrir();
  const std::string aujourdhui = base.texte("SELECT date('now')").value().value();
  EXPECT_EQ(liste(base, "SELECT coalesce(ajoute_le, '∅') FROM objets ORDER BY id"),
            (std::vector<std::string>{"2020-03-04", aujourdhui, "2019-01-01"}));
  EXPECT_EQ(liste(base, "SELECT ajoute_le FROM stock_articles"),
            std::vector<std::string>{aujourdhui});
  EXPECT_EQ(liste(base, "SELECT coalesce(ajoute_le, '∅') FROM sac_articles ORDER BY id"),
            (std::vector<std::string>{aujourdhui, "∅"}));
}

}  // namespace
}  // namespace kavelo::moteur
