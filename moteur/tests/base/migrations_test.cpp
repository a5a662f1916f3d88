#include "base/migrations.hpp"

#include <gtest/gtest.h>

#include "fichier_ancien_essai.hpp"
#include "foyer_essai.hpp"

namespace kavelo::moteur {
namespace {

using namespace test_foyer;

// The shapes of four tables before the columns added at their end.
constexpr std::string_view kFormesAnciennes = R"sql(
CREATE TABLE membres (
  id INTEGER PRIMARY KEY,
  prenom TEXT NOT NULL,
  categorie TEXT NOT NULL CHECK (categorie IN ('adulte', 'enfant', 'bebe', 'animal')),
  annee_naissance INTEGER,
  poids_kg REAL,
  traitements TEXT NOT NULL DEFAULT '',
  allergies TEXT NOT NULL DEFAULT '',
  notes TEXT NOT NULL DEFAULT '',
  sac_verifie_le TEXT
);
CREATE TABLE sac_articles (
  id INTEGER PRIMARY KEY,
  membre_id INTEGER NOT NULL REFERENCES membres(id) ON DELETE CASCADE,
  nom TEXT NOT NULL,
  quantite REAL NOT NULL DEFAULT 1,
  poids_g REAL,
  peremption TEXT,
  present INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE stock_articles (
  id INTEGER PRIMARY KEY,
  categorie TEXT NOT NULL,
  nom TEXT NOT NULL,
  quantite REAL NOT NULL,
  unite TEXT NOT NULL,
  emplacement TEXT NOT NULL DEFAULT '',
  peremption TEXT,
  litres_par_unite REAL,
  kcal_par_unite REAL
);
CREATE TABLE habitations (
  id INTEGER PRIMARY KEY,
  nom TEXT NOT NULL,
  role TEXT NOT NULL CHECK (role IN ('principal', 'secondaire', 'repli')),
  commune TEXT NOT NULL DEFAULT '',
  lat REAL,
  lon REAL,
  logement TEXT NOT NULL DEFAULT 'maison' CHECK (logement IN ('maison', 'appartement')),
  etage INTEGER NOT NULL DEFAULT 0,
  espace_refuge INTEGER NOT NULL DEFAULT 0,
  chauffage_combustion INTEGER NOT NULL DEFAULT 0,
  groupe_electrogene INTEGER NOT NULL DEFAULT 0,
  expositions TEXT NOT NULL DEFAULT '',
  notes TEXT NOT NULL DEFAULT ''
);
INSERT INTO membres (id, prenom, categorie) VALUES (1, 'Léa', 'adulte');
INSERT INTO sac_articles (membre_id, nom, present) VALUES (1, 'Lampe', 1);
INSERT INTO habitations (id, nom, role) VALUES (1, 'Maison', 'principal');
)sql";

class SchemaAncien : public FichierAncien {};

TEST_F(SchemaAncien, AColumnAddedLaterGivesTheShapeOfANewFile) {
  creer_ancien(kFormesAnciennes);
  Base ancien = rouvrir();
  kavelo::test::DossierTemporaire autre;
  auto neuf =
      preparer_base_foyer(std::move(*ouvrir_base_chiffree(autre / "neuf.sqlite", cle_essai(3))));
  ASSERT_TRUE(neuf) << neuf.error().texte();
  const auto tables =
      liste(*neuf, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
  EXPECT_EQ(liste(ancien, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"),
            tables);
  for (const auto& table : tables) {
    EXPECT_EQ(colonnes_table(ancien, table), colonnes_table(*neuf, table)) << table;
  }
  // Rows written before the columns take their defaults.
  EXPECT_EQ(compter(ancien,
                    "SELECT count(*) FROM habitations WHERE pieces = '[]' AND "
                    "structures = '[]' AND sous_sol = 0"),
            1);
  EXPECT_EQ(compter(ancien,
                    "SELECT count(*) FROM sac_articles WHERE confie = 0 AND leger = 0 "
                    "AND litres IS NULL AND ajoute_le IS NOT NULL"),
            1);
  EXPECT_EQ(compter(ancien, "PRAGMA user_version"), 1);
}

TEST_F(SchemaAncien, MigrationsWriteNoJournalLineAndASecondOpeningWritesNothing) {
  creer_ancien(kFormesAnciennes);
  std::int64_t lignes_journal = 0;
  {
    Base premiere = rouvrir();
    executer(premiere,
             "INSERT INTO sac_articles (membre_id, nom, poids_g, present) VALUES "
             "(1, 'Gourde et filtre à eau', NULL, 1), (1, 'Mousquetons', 60, 0);"
             "INSERT INTO objets (habitation_id, genre, nom) VALUES (1, 'kit-edc', ''), "
             "(1, 'lampes', '');"
             "UPDATE habitations SET pieces = '[{\"niveau\":0,\"usage\":\"cuisine\","
             "\"equipements\":[\"extincteur\"]}]';"
             "UPDATE sac_articles SET ajoute_le = NULL");
    lignes_journal = compter(premiere, "SELECT count(*) FROM journal");
  }
  std::map<std::string, std::string> apres_migration;
  {
    Base deuxieme = rouvrir();
    // Every migration had something to do, and none of it was journaled.
    EXPECT_EQ(compter(deuxieme, "SELECT count(*) FROM objets WHERE genre IN ('libre', "
                                "'lampe-frontale') OR origine IS NOT NULL"),
              3);
    EXPECT_EQ(compter(deuxieme, "SELECT count(*) FROM sac_articles WHERE nom = 'Mousqueton' OR "
                                "ajoute_le IS NOT NULL"),
              3);
    EXPECT_EQ(compter(deuxieme, "SELECT count(*) FROM journal"), lignes_journal);
    apres_migration = contenu_tables(deuxieme);
  }
  Base troisieme = rouvrir();
  const auto encore = contenu_tables(troisieme);
  for (const auto& [table, contenu] : apres_migration) {
    // The sync clock ticks once per synced table at every opening, by design.
    if (table == "synchro_horloge") continue;
    EXPECT_EQ(encore.at(table), contenu) << table;
  }
  EXPECT_EQ(compter(troisieme, "SELECT count(*) FROM journal"), lignes_journal);
  EXPECT_EQ(compter(troisieme, "SELECT suspendu FROM journal_etat"), 0);
}

class MigrationUneFois : public FichierAncien {
 protected:
  void SetUp() override { base.emplace(rouvrir()); }
  std::optional<Base> base;
};

TEST_F(MigrationUneFois, RunsOnceAndAFailureLeavesNeitherTheChangeNorTheKey) {
  Base& b = *base;
  executer(b, "INSERT INTO reglages VALUES ('compteur', '0')");
  const auto incrementer = [](Base& s) {
    return s.executer("UPDATE reglages SET valeur = valeur + 1 WHERE cle = 'compteur'");
  };
  const auto en_panne = [&](Base& s) -> Resultat<void> {
    KAVELO_ESSAYER(incrementer(s));
    // The journal is quiet while the work runs.
    EXPECT_EQ(compter(s, "SELECT suspendu FROM journal_etat"), 1);
    return echec(Erreur("panne"));
  };

  const auto echoue = migrer_une_fois(b, "essai", en_panne);
  ASSERT_FALSE(echoue);
  EXPECT_EQ(echoue.error().texte(), "panne");
  EXPECT_EQ(compter(b, "SELECT valeur FROM reglages WHERE cle = 'compteur'"), 0);
  EXPECT_FALSE(valeur(migration_faite(b, "essai")));
  EXPECT_EQ(compter(b, "SELECT suspendu FROM journal_etat"), 0);

  ASSERT_TRUE(migrer_une_fois(b, "essai", incrementer));
  ASSERT_TRUE(migrer_une_fois(b, "essai", incrementer));
  EXPECT_EQ(compter(b, "SELECT valeur FROM reglages WHERE cle = 'compteur'"), 1);
  EXPECT_TRUE(valeur(migration_faite(b, "essai")));
  EXPECT_EQ(compter(b, "SELECT suspendu FROM journal_etat"), 0);
}

}  // namespace
}  // namespace kavelo::moteur
