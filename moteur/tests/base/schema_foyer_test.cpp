/*
 * Checks the household database's schema on encrypted files and in memory: what a new file holds,
 * what reopening keeps, how an old or half-prepared file is brought up to date, and which rows the
 * constraints and triggers refuse. The expected tables, indexes and triggers are written once at
 * the top and compared whole with what SQLite reports, so a schema change must be made here too.
 * File tests open with one fixed key, close the connection by leaving a scope, then reopen to see
 * what the file kept. The upgrade test also compares each table with one in a new in-memory base.
 */
#include "base/schema_foyer.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>

#include "aide_foyer.hpp"
#include "base/foyer.hpp"
#include "dossier_temporaire.hpp"
#include "synchro/journal.hpp"

namespace kavelo::moteur {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;
using namespace test_foyer;

// Compared as a whole set with sqlite_master, so an extra table fails as surely as a missing one,
// and the order here is free. SQLite's own tables would count too: an AUTOINCREMENT column, for
// example, would bring in sqlite_sequence. The new-file and upgrade tests also walk this set to
// check each table's rows or columns.
const std::set<std::string> kTables = {
    "reglages",
    "migrations_locales",
    "journal",
    "journal_etat",
    "papiers",
    "papiers_images",
    "membres",
    "membres_photos",
    "membres_avatars",
    "sac_articles",
    "habitations",
    "habitation_scenarios",
    "taches",
    "operation",
    "entretiens_faits",
    "voitures",
    "voitures_releves",
    "objets",
    "objets_photos",
    "objets_reglages",
    "objets_objectifs",
    "objets_consommations",
    "objets_acces",
    "stock_articles",
    "consommations",
    "stock_armes",
    "cave_vins",
    "cave_lots",
    "cave_sorties",
    "notes_fiches",
    "plans_crise",
    "plans_crise_reponses",
    "carnet_de_bord",
    "plan_contacts",
    "plan_roles",
    "plan_rendez_vous",
    "plan_etablissements",
    "plan_communication",
    "notifications_rappels",
    "notifications_etats",
    "notifications_journal",
    "elements_carte",
    "spot_abonnements",
    "spot_contributions",
    "synchro_horloge",
    "synchro_lignes",
    "memoire_page",
    "consommations_jours",
};

// The synced tables: each carries three sync triggers.
const char* const kTablesSynchronisees[] = {
    "membres",
    "membres_photos",
    "membres_avatars",
    "sac_articles",
    "stock_articles",
    "consommations",
    "stock_armes",
    "elements_carte",
    "reglages",
    "habitations",
    "habitation_scenarios",
    "taches",
    "operation",
    "objets",
    "objets_photos",
    "objets_acces",
    "objets_reglages",
    "objets_objectifs",
    "objets_consommations",
    "entretiens_faits",
    "voitures",
    "voitures_releves",
    "cave_vins",
    "cave_lots",
    "cave_sorties",
    "plan_contacts",
    "plan_roles",
    "plan_rendez_vous",
    "plan_etablissements",
    "plan_communication",
    "plans_crise",
    "plans_crise_reponses",
    "carnet_de_bord",
    "notes_fiches",
    "papiers",
    "papiers_images",
    "notifications_rappels",
    "journal",
};

// Index name -> "table(columns)", a trailing " DESC" per descending column.
const std::map<std::string, std::string> kIndex = {
    {"idx_spot_contributions_cle", "spot_contributions(cle_spot)"},
    {"consommations_jours_total", "consommations_jours(article_id,le,quantite)"},
    {"journal_sujet", "journal(sujet,sujet_uid)"},
    {"journal_chaine", "journal(appareil,rang) partial"},
    {"journal_date", "journal(le_ms)"},
    {"journal_a_sceller", "journal(appareil,id) partial"},
    {"papiers_membre", "papiers(membre_id)"},
    {"papiers_images_papier", "papiers_images(papier_id,rang)"},
    {"entretiens_faits_objet", "entretiens_faits(objet_id,geste)"},
    {"entretiens_faits_lieu", "entretiens_faits(habitation_id)"},
    {"voitures_releves_objet", "voitures_releves(objet_id,le)"},
    {"objets_lieu", "objets(habitation_id,piece_uid)"},
    {"objets_rangement", "objets(rangement) partial"},
    {"objets_contenus", "objets(range_dans) partial"},
    {"cave_lots_vin", "cave_lots(vin_id)"},
    {"cave_lots_lieu", "cave_lots(habitation_id)"},
    {"cave_sorties_lot", "cave_sorties(lot_id)"},
    {"carnet_de_bord_le", "carnet_de_bord(le)"},
    {"notifications_rappels_echeance", "notifications_rappels(actif,echeance)"},
    {"notifications_journal_le", "notifications_journal(le DESC,id DESC)"},
    {"stock_articles_categorie", "stock_articles(categorie,nom)"},
    {"consommations_article_le", "consommations(article_id,le,quantite)"},
    {"objets_lieu_genre", "objets(habitation_id,genre)"},
    {"objets_consommations_case", "objets_consommations(habitation_id,genre,format,le,quantite)"},
    {"objets_en_service", "objets(habitation_id,retire_le) partial"},
    {"objets_en_place",
     "objets(id,habitation_id,piece_uid,genre,x,y,quantite,range_dans,retire_le) partial"},
    {"objets_en_place_du_lieu",
     "objets(habitation_id,id,piece_uid,genre,x,y,quantite,range_dans,retire_le) partial"},
};

// Five triggers are named by hand and the others are derived: 38 synced tables with three suffixes
// give 114 names, 119 in all. The same 38 is the clock value expected of a new file, so a table
// added to kTablesSynchronisees also changes the lamport figure in that test. The array holds only
// constant pointers, so it is ready before this initializer runs.
const std::set<std::string> kDeclencheurs = [] {
  std::set<std::string> noms = {"journal_inalterable_modif", "journal_inalterable_retrait",
                                "consommations_jours_ajout", "consommations_jours_modif",
                                "consommations_jours_retrait"};
  for (const char* table : kTablesSynchronisees) {
    for (const char* suffixe : {"_ajout", "_modif", "_retrait"}) {
      // For membres this gives synchro_membres_ajout, synchro_membres_modif and
      // synchro_membres_retrait.
      noms.insert(std::string("synchro_") + table + suffixe);
    }
  }
  return noms;
}();

std::map<std::string, std::string> index_de(Base& base) {
  std::map<std::string, std::string> resultat;
  auto liste = base.preparer(
      "SELECT i.name, i.tbl_name, l.partial FROM sqlite_master i "
      "JOIN pragma_index_list(i.tbl_name) l ON l.name = i.name "
      "WHERE i.type = 'index' AND i.name NOT LIKE 'sqlite_autoindex_%'");
  EXPECT_TRUE(liste);
  // Stops at the last row or at an error. The inner loop over the columns works the same way.
  for (auto l = liste->pas(); l && *l; l = liste->pas()) {
    auto colonnes =
        base.preparer("SELECT name, desc FROM pragma_index_xinfo(?1) WHERE key = 1 ORDER BY seqno");
    colonnes->lier(1, liste->texte(0));
    std::string texte = liste->texte(1) + "(";
    bool premier = true;
    for (auto c = colonnes->pas(); c && *c; c = colonnes->pas()) {
      if (!premier) texte += ",";
      // A second column of 1 means descending: notifications_journal_le becomes
      // "notifications_journal(le DESC,id DESC)".
      texte += colonnes->texte(0) + (colonnes->entier(1) ? " DESC" : "");
      premier = false;
    }
    texte += ")";
    if (liste->entier(2)) texte += " partial";
    resultat[liste->texte(0)] = texte;
  }
  return resultat;
}

// Gives the whole schema as one text, a line per object, so that two openings can be compared with
// a single equality. Sorting by type and name keeps the order in which objects were created out of
// the result.
std::string schema_complet(Base& base) {
  std::string tout;
  // Automatic indexes have a NULL sql, and in SQLite joining NULL with || makes the whole line
  // NULL. The coalesce keeps their type and name in the text.
  for (const auto& s : liste(base,
                             "SELECT type || ' ' || name || ' ' || coalesce(sql, '') FROM "
                             "sqlite_master ORDER BY type, name")) {
    tout += s + "\n";
  }
  return tout;
}

// Gives each test its own temporary folder and one database path inside it. Tests that need a file
// in a given state open it themselves at chemin_ with the same key, and the others go through
// ouvrir_preparee.
class SchemaFoyer : public ::testing::Test {
 protected:
  // Opens the file and brings its schema up to date, as one full opening. The key is the same at
  // each call, so a later call in the same test reopens what an earlier one wrote.
  Base ouvrir_preparee() {
    auto base = ouvrir_base_chiffree(chemin_, cle_essai(1));
    EXPECT_TRUE(base) << base.error().texte();
    // The preparation takes the connection over and hands it back on success, so from here on only
    // prete may be used.
    auto prete = preparer_base_foyer(std::move(*base));
    EXPECT_TRUE(prete) << prete.error().texte();
    return std::move(*prete);
  }

  // Must stay declared before chemin_, whose initializer reads it: members are initialized in
  // declaration order.
  DossierTemporaire dossier_;
  fs::path chemin_ = dossier_ / "foyer/foyer.sqlite";
};

// Looks at a file that did not exist before: first its schema, then its settings, then the few
// rows the preparation itself writes, and last the raw bytes on disk.
TEST_F(SchemaFoyer, NewFileHasEveryTableIndexAndTrigger) {
  Base base = ouvrir_preparee();
  EXPECT_EQ(textes(base, "SELECT name FROM sqlite_master WHERE type = 'table'"), kTables);
  EXPECT_EQ(index_de(base), kIndex);
  EXPECT_EQ(textes(base, "SELECT name FROM sqlite_master WHERE type = 'trigger'"), kDeclencheurs);
  EXPECT_EQ(textes(base, "SELECT name FROM sqlite_master WHERE type = 'view'"),
            std::set<std::string>{});

  // user_version and the WAL mode are stored in the file, while foreign_keys belongs to the
  // connection and has to be set again at each opening. The third check is therefore about the
  // connection that the preparation returned.
  EXPECT_EQ(compter(base, "PRAGMA user_version"), 1);
  EXPECT_EQ(liste(base, "PRAGMA journal_mode"), std::vector<std::string>{"wal"});
  EXPECT_EQ(compter(base, "PRAGMA foreign_keys"), 1);

  // Only the journal's state row; every other table is empty.
  EXPECT_EQ(
      liste(base,
            "SELECT id || '/' || suspendu || '/' || coalesce(auteur, 'null') FROM journal_etat"),
      std::vector<std::string>{"1/0/null"});
  // And the sync clock: a device number drawn in its range, one tick per
  // synced table for the registry's first run.
  EXPECT_EQ(compter(base,
                    "SELECT count(*) FROM synchro_horloge WHERE id = 1 AND lamport = 38 AND "
                    "appareil BETWEEN 1 AND 9007199254740990"),
            1);
  // Walks every expected table, so a table added to kTables is checked for stray rows without
  // further code here.
  for (const std::string& table : kTables) {
    // These two hold the single rows already checked above.
    if (table == "journal_etat" || table == "synchro_horloge") continue;
    // A new file has nothing to migrate: its one-time migrations are recorded as done.
    const std::int64_t attendu = table == "migrations_locales" ? 4 : 0;
    EXPECT_EQ(compter(base, "SELECT count(*) FROM " + table), attendu) << table;
  }

  // Every table is an ordinary row-id table.
  EXPECT_EQ(compter(base,
                    "SELECT count(*) FROM pragma_table_list WHERE schema = 'main' AND "
                    "type = 'table' AND wr != 0"),
            0);
  // The file is encrypted from its first byte.
  const std::string brut = test::lire(chemin_);
  // Guards the substr below against a file that is too short. SQLite's plain header is 15
  // characters and a zero byte, and the explicit length of 16 keeps that zero byte in the expected
  // string, which would otherwise end before it.
  ASSERT_GE(brut.size(), 16u);
  EXPECT_NE(brut.substr(0, 16), std::string("SQLite format 3\0", 16));
}

// Preparing a file that is already up to date must leave its schema text, its rows and its version
// as they were.
TEST_F(SchemaFoyer, SecondOpeningChangesNothing) {
  std::string premier;
  {
    // The scope closes this connection before the second opening, so the second one reads the
    // schema and the row back from the file.
    Base base = ouvrir_preparee();
    premier = schema_complet(base);
    // A row of the user's own, to show that reopening neither clears nor doubles data.
    executer(base, "INSERT INTO reglages (cle, valeur) VALUES ('territoire', 'FR')");
  }
  Base base = ouvrir_preparee();
  EXPECT_EQ(schema_complet(base), premier);
  // The state row is written by the preparation itself, so a second run could add another; the
  // count shows that it does not.
  EXPECT_EQ(compter(base, "SELECT count(*) FROM journal_etat"), 1);
  EXPECT_EQ(compter(base, "SELECT count(*) FROM reglages"), 1);
  EXPECT_EQ(compter(base, "PRAGMA user_version"), 1);
}

// The database itself refuses rows that break the schema's rules.
TEST_F(SchemaFoyer, ConstraintsRefuseBadRows) {
  // These parent rows exist so that each bad row below can point at a real member, contact or lot
  // and be refused for its own defect. They also fill the id 1 row of operation and
  // plan_communication, where a row with id 2 is then refused.
  Base base = ouvrir_preparee();
  executer(base,
           "INSERT INTO membres (id, prenom, categorie) VALUES (1, 'Aline', 'adulte');"
           "INSERT INTO plan_contacts (id, nom) VALUES (1, 'Voisin');"
           "INSERT INTO habitations (id, nom, role) VALUES (1, 'Maison', 'principal');"
           "INSERT INTO cave_vins (id) VALUES (1);"
           "INSERT INTO cave_lots (id, vin_id, habitation_id, entrees, entre_le) "
           "VALUES (1, 1, 1, 6, '2024-01-01');"
           "INSERT INTO operation (id, scenario) VALUES (1, 'inondation');"
           "INSERT INTO plan_communication (id) VALUES (1);");
  // Several entries come in pairs that isolate one rule. A paper of genre 'permis' names the
  // existing member 1 and fails on its genre, while one of the valid genre 'identite' names member
  // 99 and fails on the reference. A role is refused with no holder and also with two.
  const char* const refusees[] = {
      "INSERT INTO operation (id, scenario) VALUES (2, 'canicule')",
      "INSERT INTO plan_communication (id) VALUES (2)",
      "INSERT INTO journal_etat (id) VALUES (2)",
      "INSERT INTO plan_roles (tache) VALUES ('eau')",
      "INSERT INTO plan_roles (tache, membre_id, contact_id) VALUES ('eau', 1, 1)",
      "INSERT INTO cave_sorties (lot_id, le, bouteilles, motif) VALUES (1, '2024-02-01', 0, 'bue')",
      "INSERT INTO membres (prenom) VALUES ('Sans categorie')",
      "INSERT INTO membres (prenom, categorie) VALUES ('Léo', 'ado')",
      "INSERT INTO habitations (nom, role) VALUES ('Cabane', 'vacances')",
      "INSERT INTO habitations (nom, role, logement) VALUES ('Cabane', 'repli', 'yourte')",
      "INSERT INTO elements_carte (genre, nom, geometrie) VALUES ('ligne', 'x', '{}')",
      "INSERT INTO papiers (membre_id, genre, intitule) VALUES (1, 'permis', 'x')",
      "INSERT INTO papiers (membre_id, genre, intitule) VALUES (99, 'identite', 'x')",
      "INSERT INTO carnet_de_bord (categorie, texte) VALUES ('divers', 'x')",
      "INSERT INTO notifications_rappels (mode, titre, echeance) VALUES ('autre', 'x', "
      "'2024-01-01')",
      "INSERT INTO notifications_rappels (mode, titre, echeance, recurrence) "
      "VALUES ('preparation', 'x', '2024-01-01', 'annuelle')",
      "INSERT INTO notifications_journal (mode, priorite, categorie, cle, titre, statut) "
      "VALUES ('operations', 'info', 'c', 'k', 't', 'lue')",
      "INSERT INTO journal (le_ms, appareil, sujet, action) VALUES (1, 1, 'membres', 'lecture')",
      "INSERT INTO sac_articles (membre_id, nom) VALUES (42, 'Lampe')",
  };
  // Calls the member function so that the result can be read: a refusal is the expected outcome
  // here. The SQL is added to the message because the loop gives no other hint of which row got
  // through.
  for (const char* sql : refusees) {
    EXPECT_FALSE(base.executer(sql)) << sql;
  }
  // The near twins of refused rows, to show that the rules are not too strict: 'eau' passes with
  // exactly one holder, and a cellar exit passes with 1 bottle where 0 was refused.
  const char* const acceptees[] = {
      "INSERT INTO plan_roles (tache, membre_id) VALUES ('eau', 1)",
      "INSERT INTO plan_roles (tache, contact_id) VALUES ('radio', 1)",
      "INSERT INTO plan_rendez_vous (niveau, nom) VALUES ('base-arriere', 'Chez Paul')",
      "INSERT INTO cave_sorties (lot_id, le, bouteilles, motif) VALUES (1, '2024-02-01', 1, 'bue')",
  };
  for (const char* sql : acceptees) {
    EXPECT_TRUE(base.executer(sql)) << sql;
  }
}

// Each insert names few columns, or none at all for cave_vins, so the values read back come from
// the schema's defaults.
TEST_F(SchemaFoyer, DefaultsFillNewRows) {
  Base base = ouvrir_preparee();
  executer(
      base,
      "INSERT INTO habitations (id, nom, role) VALUES (1, 'Maison', 'principal');"
      "INSERT INTO membres (id, prenom, categorie) VALUES (1, 'Aline', 'adulte');"
      "INSERT INTO papiers (id, membre_id, genre, intitule) VALUES (1, 1, 'identite', 'CNI');"
      "INSERT INTO papiers_images (papier_id, rang, image, miniature) VALUES (1, 0, x'00', x'00');"
      "INSERT INTO objets (habitation_id, genre) VALUES (1, 'lampe');"
      "INSERT INTO elements_carte (genre, nom, geometrie) VALUES ('point', 'Puits', '{}');"
      "INSERT INTO cave_vins DEFAULT VALUES;");
  struct Cas {
    const char* requete;
    const char* attendu;
  };
  // Each query joins several columns into one text: maison, [], [] and 0 read as "maison[][]0". A
  // column left NULL would turn the whole text NULL, so a lost default shows up even when its
  // expected value is empty, as for piece_uid. The quantity is a REAL column and therefore prints
  // as 1.0.
  const Cas cas[] = {
      {"SELECT logement || pieces || structures || etage FROM habitations", "maison[][]0"},
      {"SELECT papiers.ajoute_le = date('now') FROM papiers", "1"},
      {"SELECT type_mime FROM papiers_images", "image/jpeg"},
      {"SELECT quantite || etiquettes || piece_uid FROM objets", "1.0[]"},
      {"SELECT couleur FROM elements_carte", "#d9480f"},
      {"SELECT couleur || contenance_cl FROM cave_vins", "rouge75"},
  };
  for (const Cas& c : cas) {
    // Comparing with a one-element list also checks that the query gives exactly one row.
    EXPECT_EQ(liste(base, c.requete), std::vector<std::string>{c.attendu}) << c.requete;
  }
}

// A household with one row in every table that hangs on a member, a place, a
// stock article, a contact or a meeting place.
void remplir_foyer(Base& base) {
  // Parents come before their children because foreign keys are checked at each statement. Some
  // rows are there for contrast: the second member, the role held by a contact, and the upkeep
  // entry without an object must outlive deletions that take their neighbours. Several inserts
  // name no columns, so adding a column to voitures or objets_photos, for instance, makes this
  // script fail until the value is added.
  executer(base, R"sql(
    INSERT INTO membres (id, prenom, categorie) VALUES (1, 'Aline', 'adulte'), (2, 'Léo', 'enfant');
    UPDATE membres SET porte_par = 1 WHERE id = 2;
    INSERT INTO membres_photos VALUES (1, x'FFD8FF');
    INSERT INTO membres_avatars VALUES (1, 'modele', 'origine');
    INSERT INTO sac_articles (membre_id, nom) VALUES (1, 'Lampe'), (2, 'Doudou');
    INSERT INTO papiers (id, membre_id, genre, intitule) VALUES (1, 1, 'identite', 'CNI');
    INSERT INTO papiers_images (papier_id, rang, image, miniature) VALUES (1, 0, x'01', x'02');
    INSERT INTO plan_contacts (id, nom) VALUES (1, 'Voisin');
    INSERT INTO plan_roles (tache, membre_id) VALUES ('eau', 1);
    INSERT INTO plan_roles (tache, contact_id) VALUES ('radio', 1);
    INSERT INTO plan_etablissements (nom, membre_id) VALUES ('École', 2);

    INSERT INTO habitations (id, nom, role) VALUES (1, 'Maison', 'principal');
    INSERT INTO habitation_scenarios VALUES (1, 'inondation');
    INSERT INTO taches (habitation_id, scenario, texte) VALUES (1, 'inondation', 'Surélever');
    INSERT INTO operation (id, scenario, habitation_id) VALUES (1, 'inondation', 1);
    INSERT INTO objets (id, habitation_id, genre) VALUES (1, 1, 'voiture');
    INSERT INTO objets_photos VALUES (1, x'FFD8FF');
    INSERT INTO objets_acces (objet_id, code) VALUES (1, '1234');
    INSERT INTO voitures VALUES (1, 15000);
    INSERT INTO entretiens_faits (id, habitation_id, objet_id, geste, le) VALUES (1, 1, 1, 'vidange', '2024-01-01');
    INSERT INTO entretiens_faits (id, habitation_id, geste, le) VALUES (2, 1, 'ramonage', '2024-01-02');
    INSERT INTO voitures_releves (objet_id, entretien_id, le, km) VALUES (1, 1, '2024-01-01', 1000);
    INSERT INTO objets_objectifs (habitation_id, genre, quantite) VALUES (1, 'eau', 30);
    INSERT INTO objets_consommations (habitation_id, genre, quantite) VALUES (1, 'eau', 2);
    INSERT INTO cave_vins (id) VALUES (1);
    INSERT INTO cave_lots (id, vin_id, habitation_id, entrees, entre_le) VALUES (1, 1, 1, 6, '2024-01-01');
    INSERT INTO cave_sorties (lot_id, le, bouteilles, motif) VALUES (1, '2024-02-01', 1, 'bue');
    INSERT INTO plan_rendez_vous (id, niveau, nom, habitation_id, contact_id) VALUES (1, 'domicile', 'Jardin', 1, 1);
    INSERT INTO plans_crise (habitation_id, scenario, destination_id, destination_secours_id)
      VALUES (1, 'inondation', 1, 1);
    INSERT INTO plans_crise_reponses VALUES (1, 'inondation', 'q1', 'oui');

    INSERT INTO stock_articles (id, categorie, nom, quantite, unite) VALUES (1, 'eau', 'Bouteille', 6, 'bouteille');
    INSERT INTO consommations (article_id, quantite) VALUES (1, 1);
    INSERT INTO stock_armes (article_id) VALUES (1);
  )sql");
}

// Deletes one parent row per case from the household of remplir_foyer and counts what remains.
// Rows that belong to the parent must disappear, and rows that merely mention it must stay with
// the reference set to NULL.
TEST_F(SchemaFoyer, ForeignKeysCascadeOrClearAsDeclared) {
  struct Cas {
    const char* nom;
    const char* suppression;
    // "table: count" after the deletion, or a query that must give 1.
    std::vector<std::pair<std::string, std::int64_t>> attendus;
  };
  // With member 1 gone, her paper goes and takes its image with it, two levels down. The child she
  // carried stays with porte_par cleared, and so does his bag item. Deleting the contact leaves 1
  // role of 2: a role without a holder is refused by the schema, so that role is removed rather
  // than cleared. Deleting the object leaves 1 upkeep entry of 2, the one that never named an
  // object, while deleting the place removes both.
  const std::vector<Cas> cas = {
      {"membre",
       "DELETE FROM membres WHERE id = 1",
       {{"SELECT count(*) FROM membres_photos", 0},
        {"SELECT count(*) FROM membres_avatars", 0},
        {"SELECT count(*) FROM sac_articles WHERE membre_id = 1", 0},
        {"SELECT count(*) FROM sac_articles WHERE membre_id = 2", 1},
        {"SELECT count(*) FROM papiers", 0},
        {"SELECT count(*) FROM papiers_images", 0},
        {"SELECT count(*) FROM plan_roles WHERE membre_id IS NOT NULL", 0},
        {"SELECT count(*) FROM plan_roles WHERE contact_id = 1", 1},
        {"SELECT count(*) FROM membres WHERE id = 2 AND porte_par IS NULL", 1},
        {"SELECT count(*) FROM plan_etablissements WHERE membre_id = 2", 1}}},
      {"enfant porté",
       "DELETE FROM membres WHERE id = 2",
       {{"SELECT count(*) FROM plan_etablissements WHERE membre_id IS NULL", 1},
        {"SELECT count(*) FROM sac_articles", 1}}},
      {"lieu",
       "DELETE FROM habitations WHERE id = 1",
       {{"SELECT count(*) FROM habitation_scenarios", 0},
        {"SELECT count(*) FROM taches", 0},
        {"SELECT count(*) FROM objets", 0},
        {"SELECT count(*) FROM objets_photos", 0},
        {"SELECT count(*) FROM objets_acces", 0},
        {"SELECT count(*) FROM voitures", 0},
        {"SELECT count(*) FROM voitures_releves", 0},
        {"SELECT count(*) FROM entretiens_faits", 0},
        {"SELECT count(*) FROM objets_objectifs", 0},
        {"SELECT count(*) FROM objets_consommations", 0},
        {"SELECT count(*) FROM cave_lots", 0},
        {"SELECT count(*) FROM cave_sorties", 0},
        {"SELECT count(*) FROM cave_vins", 1},
        {"SELECT count(*) FROM plans_crise", 0},
        {"SELECT count(*) FROM plans_crise_reponses", 0},
        {"SELECT count(*) FROM operation WHERE habitation_id IS NULL", 1},
        {"SELECT count(*) FROM plan_rendez_vous WHERE habitation_id IS NULL", 1}}},
      {"objet",
       "DELETE FROM objets WHERE id = 1",
       {{"SELECT count(*) FROM objets_photos", 0},
        {"SELECT count(*) FROM objets_acces", 0},
        {"SELECT count(*) FROM voitures", 0},
        {"SELECT count(*) FROM voitures_releves", 0},
        {"SELECT count(*) FROM entretiens_faits", 1}}},
      {"entretien",
       "DELETE FROM entretiens_faits WHERE id = 1",
       {{"SELECT count(*) FROM voitures_releves", 0}, {"SELECT count(*) FROM objets", 1}}},
      {"article de stock",
       "DELETE FROM stock_articles WHERE id = 1",
       {{"SELECT count(*) FROM consommations", 0}, {"SELECT count(*) FROM stock_armes", 0}}},
      {"vin",
       "DELETE FROM cave_vins WHERE id = 1",
       {{"SELECT count(*) FROM cave_lots", 0}, {"SELECT count(*) FROM cave_sorties", 0}}},
      {"contact",
       "DELETE FROM plan_contacts WHERE id = 1",
       {{"SELECT count(*) FROM plan_roles", 1},
        {"SELECT count(*) FROM plan_rendez_vous WHERE contact_id IS NULL", 1}}},
      {"rendez-vous",
       "DELETE FROM plan_rendez_vous WHERE id = 1",
       {{"SELECT count(*) FROM plans_crise WHERE destination_id IS NULL AND "
         "destination_secours_id IS NULL",
         1}}},
  };
  // A new base for each case, since a deletion would leave the next case an incomplete household.
  for (const Cas& c : cas) {
    // Adds the case's name to failures inside this round, including those that only print a count.
    SCOPED_TRACE(c.nom);
    auto base = ouvrir_base_en_memoire();
    ASSERT_TRUE(base) << base.error().texte();
    remplir_foyer(*base);
    // The household must have no dangling reference before the deletion, so that one found
    // afterwards can only come from the deletion itself.
    ASSERT_EQ(compter(*base, "SELECT count(*) FROM pragma_foreign_key_check"), 0);
    executer(*base, c.suppression);
    for (const auto& [requete, n] : c.attendus) {
      EXPECT_EQ(compter(*base, requete), n) << requete;
    }
    // Counts alone could miss a row that still points at the deleted parent; this check finds such
    // rows in any table.
    EXPECT_EQ(compter(*base, "SELECT count(*) FROM pragma_foreign_key_check"), 0);
  }
}

// Follows one journal row through its life: refused changes, a single sealing, a rewrite while the
// journal is suspended, then protection again after reopening.
TEST_F(SchemaFoyer, JournalRowsAreSealedOnceAndNeverChangedOrDeleted) {
  {
    Base base = ouvrir_preparee();
    executer(base,
             "INSERT INTO journal (id, le_ms, appareil, sujet, action, apres) "
             "VALUES (1, 1000, 7, 'membres', 'ajout', '{}')");

    // The update and the deletion are refused with different texts, and both are compared exactly
    // because the wording is part of what is checked.
    auto modif = base.executer("UPDATE journal SET sujet = 'objets' WHERE id = 1");
    ASSERT_FALSE(modif);
    EXPECT_EQ(modif.error().texte(), "Le journal du foyer ne se modifie pas.");
    auto retrait = base.executer("DELETE FROM journal WHERE id = 1");
    ASSERT_FALSE(retrait);
    EXPECT_EQ(retrait.error().texte(), "Le journal du foyer ne s'efface pas.");
    // A sealing that also changes a column is still a change.
    EXPECT_FALSE(
        base.executer("UPDATE journal SET rang = 1, empreinte = 'a', avant = '{}' WHERE id = 1"));

    // Sealing: only rang and empreinte, once.
    executer(base, "UPDATE journal SET rang = 1, empreinte = 'abc' WHERE id = 1");
    // The row already has a rank and an imprint, so writing the same two columns again is refused.
    EXPECT_FALSE(base.executer("UPDATE journal SET rang = 2, empreinte = 'def' WHERE id = 1"));

    // Suspended, the journal can be rewritten; an interrupted run leaves it so.
    executer(base, "UPDATE journal_etat SET suspendu = 1, auteur = 3");
    // The same row refused a second sealing just above; with suspendu at 1 the write goes through.
    // The scope then ends without putting suspendu back to 0.
    executer(base, "UPDATE journal SET empreinte = 'def' WHERE id = 1");
  }
  // Opening the file again ends the suspension: suspendu goes from 1 to 0, while auteur keeps its
  // 3.
  Base base = ouvrir_preparee();
  EXPECT_EQ(liste(base, "SELECT suspendu || '/' || auteur FROM journal_etat"),
            std::vector<std::string>{"0/3"});
  EXPECT_FALSE(base.executer("DELETE FROM journal WHERE id = 1"));
  // The imprint written during the suspension is kept: reopening restores the protection, not the
  // earlier value.
  EXPECT_EQ(liste(base, "SELECT empreinte FROM journal"), std::vector<std::string>{"def"});
}

// What an older version wrote: columns missing at the end of several tables,
// and the meeting places in their old form, each with rows.
constexpr std::string_view kAncienneBase = R"sql(
CREATE TABLE membres (id INTEGER PRIMARY KEY, prenom TEXT NOT NULL,
  categorie TEXT NOT NULL CHECK (categorie IN ('adulte', 'enfant', 'bebe', 'animal')),
  annee_naissance INTEGER, poids_kg REAL, traitements TEXT NOT NULL DEFAULT '',
  allergies TEXT NOT NULL DEFAULT '', notes TEXT NOT NULL DEFAULT '', sac_verifie_le TEXT);
INSERT INTO membres (id, prenom, categorie) VALUES (3, 'Aline', 'adulte'), (7, 'Léo', 'enfant');
CREATE TABLE sac_articles (id INTEGER PRIMARY KEY,
  membre_id INTEGER NOT NULL REFERENCES membres(id) ON DELETE CASCADE, nom TEXT NOT NULL,
  quantite REAL NOT NULL DEFAULT 1, poids_g REAL, peremption TEXT, present INTEGER NOT NULL DEFAULT 0);
INSERT INTO sac_articles (id, membre_id, nom, present) VALUES (11, 7, 'Doudou', 1);
CREATE TABLE stock_articles (id INTEGER PRIMARY KEY, categorie TEXT NOT NULL, nom TEXT NOT NULL,
  quantite REAL NOT NULL, unite TEXT NOT NULL, emplacement TEXT NOT NULL DEFAULT '', peremption TEXT,
  litres_par_unite REAL, kcal_par_unite REAL);
INSERT INTO stock_articles (id, categorie, nom, quantite, unite) VALUES (21, 'eau', 'Bouteille', 6, 'bouteille');
CREATE TABLE elements_carte (id INTEGER PRIMARY KEY,
  genre TEXT NOT NULL CHECK (genre IN ('point', 'zone', 'trace')), nom TEXT NOT NULL,
  notes TEXT NOT NULL DEFAULT '', couleur TEXT NOT NULL DEFAULT '#d9480f', geometrie TEXT NOT NULL);
INSERT INTO elements_carte (id, genre, nom, geometrie) VALUES (31, 'point', 'Puits', '{}');
CREATE TABLE habitations (id INTEGER PRIMARY KEY, nom TEXT NOT NULL,
  role TEXT NOT NULL CHECK (role IN ('principal', 'secondaire', 'repli')),
  commune TEXT NOT NULL DEFAULT '', lat REAL, lon REAL,
  logement TEXT NOT NULL DEFAULT 'maison' CHECK (logement IN ('maison', 'appartement')),
  etage INTEGER NOT NULL DEFAULT 0, espace_refuge INTEGER NOT NULL DEFAULT 0,
  chauffage_combustion INTEGER NOT NULL DEFAULT 0, groupe_electrogene INTEGER NOT NULL DEFAULT 0,
  expositions TEXT NOT NULL DEFAULT '', notes TEXT NOT NULL DEFAULT '');
INSERT INTO habitations (id, nom, role, commune) VALUES (5, 'Maison', 'principal', 'Tulle');
CREATE TABLE plan_rendez_vous (id INTEGER PRIMARY KEY,
  niveau TEXT NOT NULL CHECK (niveau IN ('domicile', 'quartier', 'commune')), nom TEXT NOT NULL,
  adresse TEXT NOT NULL DEFAULT '', element_carte_id INTEGER,
  habitation_id INTEGER REFERENCES habitations(id) ON DELETE SET NULL, trajet_fait_le TEXT,
  notes TEXT NOT NULL DEFAULT '');
INSERT INTO plan_rendez_vous (id, niveau, nom, adresse, element_carte_id, habitation_id, trajet_fait_le, notes)
  VALUES (4, 'domicile', 'Jardin', '', NULL, 5, NULL, ''),
         (9, 'commune', 'Mairie', '1 place', 31, NULL, '2023-05-01', 'clés');
CREATE TABLE plans_crise (habitation_id INTEGER NOT NULL REFERENCES habitations(id) ON DELETE CASCADE,
  scenario TEXT NOT NULL, abri TEXT NOT NULL DEFAULT '',
  destination_id INTEGER REFERENCES plan_rendez_vous(id) ON DELETE SET NULL,
  destination_secours_id INTEGER REFERENCES plan_rendez_vous(id) ON DELETE SET NULL,
  itineraire_id INTEGER, itineraire_secours_id INTEGER, deplacement TEXT NOT NULL DEFAULT '',
  notes TEXT NOT NULL DEFAULT '', PRIMARY KEY (habitation_id, scenario));
INSERT INTO plans_crise (habitation_id, scenario, destination_id, destination_secours_id)
  VALUES (5, 'inondation', 9, 4);
CREATE TABLE papiers (id INTEGER PRIMARY KEY,
  membre_id INTEGER NOT NULL REFERENCES membres(id) ON DELETE CASCADE,
  genre TEXT NOT NULL CHECK (genre IN ('identite', 'ordonnance')), intitule TEXT NOT NULL,
  date_document TEXT, expire_le TEXT, notes TEXT NOT NULL DEFAULT '',
  ajoute_le TEXT NOT NULL DEFAULT (date('now')));
INSERT INTO papiers (id, membre_id, genre, intitule) VALUES (41, 3, 'identite', 'Passeport');
CREATE TABLE papiers_images (id INTEGER PRIMARY KEY,
  papier_id INTEGER NOT NULL REFERENCES papiers(id) ON DELETE CASCADE, rang INTEGER NOT NULL,
  image BLOB NOT NULL, miniature BLOB NOT NULL);
INSERT INTO papiers_images (id, papier_id, rang, image, miniature) VALUES (42, 41, 0, x'01', x'02');
CREATE TABLE objets (id INTEGER PRIMARY KEY,
  habitation_id INTEGER NOT NULL REFERENCES habitations(id) ON DELETE CASCADE,
  piece_uid TEXT NOT NULL DEFAULT '', genre TEXT NOT NULL, nom TEXT NOT NULL DEFAULT '',
  quantite REAL NOT NULL DEFAULT 1, x REAL, y REAL, etiquettes TEXT NOT NULL DEFAULT '[]',
  notes TEXT NOT NULL DEFAULT '', marque TEXT NOT NULL DEFAULT '', modele TEXT NOT NULL DEFAULT '',
  numero_serie TEXT NOT NULL DEFAULT '', acquis_le TEXT, mis_en_service_le TEXT, peremption TEXT,
  retire_le TEXT, motif_retrait TEXT NOT NULL DEFAULT '', origine TEXT);
INSERT INTO objets (id, habitation_id, genre, nom) VALUES (51, 5, 'lampe', 'Frontale');
CREATE TABLE objets_reglages (genre TEXT NOT NULL, format TEXT NOT NULL DEFAULT '', poids_g REAL,
  kcal REAL, volume_l REAL, PRIMARY KEY (genre, format));
INSERT INTO objets_reglages (genre, poids_g) VALUES ('lampe', 120);
CREATE TABLE objets_acces (objet_id INTEGER PRIMARY KEY REFERENCES objets(id) ON DELETE CASCADE,
  cles TEXT NOT NULL DEFAULT '', code TEXT NOT NULL DEFAULT '');
INSERT INTO objets_acces (objet_id, code) VALUES (51, '0000');
CREATE TABLE journal_etat (id INTEGER PRIMARY KEY CHECK (id = 1), suspendu INTEGER NOT NULL DEFAULT 0,
  auteur INTEGER);
INSERT INTO journal_etat VALUES (1, 1, 3);
)sql";

// A table's columns (name, type, required, default, key) and references.
std::vector<std::string> description(Base& base, const std::string& table) {
  auto colonnes = liste(base,
                        "SELECT cid || ' ' || name || ' ' || type || ' ' || \"notnull\" || ' ' || "
                        "coalesce(dflt_value, '-') || ' ' || pk FROM pragma_table_info('" +
                            table + "') ORDER BY cid");
  auto references = liste(base,
                          "SELECT \"from\" || ' -> ' || \"table\" || '.' || \"to\" || ' ' || "
                          "on_delete FROM pragma_foreign_key_list('" +
                              table + "') ORDER BY \"from\"");
  colonnes.insert(colonnes.end(), references.begin(), references.end());
  return colonnes;
}

// Writes the old schema with its rows into a file, lets one ordinary opening upgrade it, then
// checks the result from three sides: the schema against the expected lists, each table against a
// new one, and the old rows with their ids.
TEST_F(SchemaFoyer, UpgradesAnOldDatabaseKeepingRowsAndIds) {
  {
    // Opened without the preparation step, which would otherwise create the current tables before
    // the old ones could be written.
    auto base = ouvrir_base_chiffree(chemin_, cle_essai(1));
    ASSERT_TRUE(base);
    executer(*base, kAncienneBase);
  }
  Base base = ouvrir_preparee();

  // The same expectations as for a new file. The old script creates only part of the tables and
  // none of the named indexes or triggers, so the upgrade has to supply the others.
  EXPECT_EQ(textes(base, "SELECT name FROM sqlite_master WHERE type = 'table'"), kTables);
  EXPECT_EQ(index_de(base), kIndex);
  EXPECT_EQ(textes(base, "SELECT name FROM sqlite_master WHERE type = 'trigger'"), kDeclencheurs);
  EXPECT_EQ(compter(base, "PRAGMA user_version"), 1);
  EXPECT_EQ(compter(base, "PRAGMA foreign_keys"), 1);
  // This connection setting changes how renaming a table treats references to it in other tables.
  // It must be off once the upgrade is done, or later renames on this connection would behave
  // differently.
  EXPECT_EQ(compter(base, "PRAGMA legacy_alter_table"), 0);
  // The ids in the old rows must still find their parents, including those of the crisis plans
  // that point at the meeting places.
  EXPECT_EQ(compter(base, "SELECT count(*) FROM pragma_foreign_key_check"), 0);

  // Every table ends up exactly like a new one: columns added at the end, in
  // order, with the same declarations and references.
  auto neuve = ouvrir_base_en_memoire();
  ASSERT_TRUE(neuve);
  for (const std::string& table : kTables) {
    // Compares positions, types, defaults and references; the table's name is added because two
    // long lists alone would not say which table differs.
    EXPECT_EQ(description(base, table), description(*neuve, table)) << table;
  }

  struct Cas {
    const char* requete;
    const char* attendu;
  };
  // The expected texts join old values with the defaults of added columns. The bag item reads 11,
  // Doudou, then 0 and 0 for two added columns, then 1 because its date is today. Meeting place 4
  // reads "4domicileJardin-5-null": empty address, no map element, place 5, no trip date, empty
  // notes, no contact. The journal state was stored as 1/3 and reads 0/3, since opening ends a
  // suspension.
  const Cas cas[] = {
      {"SELECT group_concat(id || prenom, ',') FROM membres", "3Aline,7Léo"},
      {"SELECT id || nom || sous_sol || adresse || pieces || structures || commune FROM "
       "habitations",
       "5Maison0[][]Tulle"},
      // Added before the journal: dated today.
      {"SELECT id || nom || confie || leger || (ajoute_le = date('now')) FROM sac_articles",
       "11Doudou001"},
      {"SELECT id || nom || (ajoute_le = date('now')) FROM stock_articles", "21Bouteille1"},
      {"SELECT id || categorie FROM elements_carte", "31"},
      {"SELECT id || type_mime FROM papiers_images", "42image/jpeg"},
      {"SELECT id || rangement || format || nom FROM objets", "51Frontale"},
      {"SELECT poids_g || notes FROM objets_reglages", "120.0"},
      {"SELECT code || pose || contenu FROM objets_acces", "0000"},
      {"SELECT group_concat(id || niveau || nom || adresse || coalesce(element_carte_id, '-') || "
       "coalesce(habitation_id, '-') || coalesce(trajet_fait_le, '-') || notes || "
       "coalesce(contact_id, 'null'), ',') FROM (SELECT * FROM plan_rendez_vous ORDER BY id)",
       "4domicileJardin-5-null,9communeMairie1 place31-2023-05-01clésnull"},
      {"SELECT destination_id || '/' || destination_secours_id FROM plans_crise", "9/4"},
      {"SELECT suspendu || '/' || auteur FROM journal_etat", "0/3"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(liste(base, c.requete), std::vector<std::string>{c.attendu}) << c.requete;
  }

  // The new level is accepted, and the crisis plans point at the rebuilt table.
  executer(base, "INSERT INTO plan_rendez_vous (niveau, nom) VALUES ('base-arriere', 'Chez Paul')");
  // Searches the stored SQL of every object, so it finds a leftover table as well as a reference
  // in another table to such a name.
  EXPECT_EQ(compter(base, "SELECT count(*) FROM sqlite_master WHERE sql LIKE '%_ancien%'"), 0);
  // The plan had 9 as its destination and 4 as its fallback. Deleting 9 must clear only the first
  // and give null/4, which shows that both the reference and its ON DELETE action work on the
  // upgraded table.
  executer(base, "DELETE FROM plan_rendez_vous WHERE id = 9");
  EXPECT_EQ(liste(base,
                  "SELECT coalesce(destination_id, 'null') || '/' || destination_secours_id "
                  "FROM plans_crise"),
            std::vector<std::string>{"null/4"});
  // New columns work like the others: the carrier is cleared with its member.
  executer(base,
           "UPDATE membres SET porte_par = 3 WHERE id = 7; DELETE FROM membres WHERE id = 3;");
  // Member 3 is deleted and member 7 stays, so the list has one entry, with its carrier cleared.
  EXPECT_EQ(liste(base, "SELECT coalesce(porte_par, 'null') FROM membres"),
            std::vector<std::string>{"null"});
}

// A file made while the chain index held every row, unsealed ones at a NULL
// rank: the next opening rebuilds it over sealed rows only, and the chains
// read through it as before, the row left unsealed sealed at the end.
TEST_F(SchemaFoyer, TheChainIndexOfAnOlderFileKeepsSealedRowsOnly) {
  {
    // Takes a current file back to the earlier state in two steps: the index is made again without
    // its condition, and the record of the migration is deleted. Without the second step the next
    // opening would take the work as already done.
    Base base = ouvrir_preparee();
    executer(base,
             "DROP INDEX journal_chaine; CREATE INDEX journal_chaine ON journal(appareil, rang);"
             "DELETE FROM migrations_locales WHERE cle = 'journal_chaine_scellees'");
    // Adding a member writes a journal row, and sealing after each one gives three sealed rows.
    for (const char* prenom : {"Aline", "Léo", "Inès"}) {
      executer(base, std::string("INSERT INTO membres (prenom, categorie) VALUES ('") + prenom +
                         "', 'adulte')");
      ASSERT_TRUE(sceller_journal(base));
    }
    // This change writes a fourth journal row, which is left unsealed on purpose.
    executer(base, "UPDATE membres SET notes = 'Clés' WHERE prenom = 'Léo'");
    ASSERT_EQ(compter(base, "SELECT count(*) FROM journal WHERE rang IS NULL"), 1);
    // INDEXED BY makes the statement fail unless SQLite can use that index. Finding all 4 rows
    // through it, with no condition on rang, confirms that the old form covers the unsealed row
    // too.
    ASSERT_EQ(compter(base, "SELECT count(*) FROM journal INDEXED BY journal_chaine "
                            "WHERE appareil = (SELECT appareil FROM synchro_horloge)"),
              4);
  }
  // This opening has to rebuild the index and seal the waiting row.
  Base base = ouvrir_preparee();
  EXPECT_EQ(index_de(base), kIndex);
  // The record deleted above must be back, so that later openings do not repeat the rebuild.
  EXPECT_EQ(compter(base, "SELECT count(*) FROM migrations_locales "
                          "WHERE cle = 'journal_chaine_scellees'"),
            1);
  // integrity_check also compares indexes with their tables, so it would report an index entry
  // that is missing or left over after the rebuild.
  EXPECT_EQ(liste(base, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
  EXPECT_EQ(compter(base, "SELECT count(*) FROM journal WHERE rang IS NULL"), 0);
  // Three rows sealed before closing and one at reopening make a single chain of 4 entries, its
  // last rank 4, with none missing.
  const auto bilan = verifier_chaines(base);
  ASSERT_TRUE(bilan) << bilan.error().texte();
  EXPECT_TRUE(bilan->intact);
  EXPECT_EQ(bilan->entrees, 4);
  // Stops the test here if there is no chain, since the lines below read element 0.
  ASSERT_EQ(bilan->chaines.size(), 1u);
  EXPECT_EQ(bilan->chaines[0].entrees, 4);
  EXPECT_EQ(bilan->chaines[0].dernier_rang, 4);
  EXPECT_EQ(bilan->chaines[0].manquantes, 0);

  // A row written now enters the index only once sealed.
  executer(base, "INSERT INTO membres (prenom, categorie) VALUES ('Paul', 'enfant')");
  // The condition on rang is what allows SQLite to use the partial index; without it, INDEXED BY
  // would make the statement fail.
  const std::string compte_indexe =
      "SELECT count(*) FROM journal INDEXED BY journal_chaine WHERE rang IS NOT NULL";
  EXPECT_EQ(compter(base, compte_indexe), 4);
  ASSERT_TRUE(sceller_journal(base));
  // Sealing gives Paul's row its rank, so the count goes from 4 to 5.
  EXPECT_EQ(compter(base, compte_indexe), 5);
}

// A run that stops halfway leaves what it did, and the next opening completes
// it. The stumbling block here is a table with the name of an index.
// A new household's first start waits on every commit's syncs: the whole
// step is two commits, on a new file as at every later opening.
TEST_F(SchemaFoyer, TheStepCommitsTwiceWhateverTheFile) {
  // Both rounds use the same path: the first creates the file, the second opens it already
  // prepared.
  for (int ouverture = 0; ouverture < 2; ++ouverture) {
    auto base = ouvrir_base_chiffree(chemin_, cle_essai(1));
    ASSERT_TRUE(base);
    int commits = 0;
    // Set after the opening and before the preparation, so only the preparation's commits are
    // counted. The lambda captures nothing, as a C callback requires, and reaches the counter
    // through the pointer given last. It must return 0: any other value makes SQLite turn the
    // commit into a rollback.
    sqlite3_commit_hook(
        base->brut(),
        [](void* n) {
          ++*static_cast<int*>(n);
          return 0;
        },
        &commits);
    auto prete = preparer_base_foyer(std::move(*base));
    ASSERT_TRUE(prete) << prete.error().texte();
    // A new file's first opening also turns it to WAL: one commit more.
    EXPECT_EQ(commits, ouverture == 0 ? 3 : 2) << "opening " << ouverture;
    // Detaches the hook from the connection, which holds a pointer to this round's local counter.
    sqlite3_commit_hook(prete->brut(), nullptr, nullptr);
  }
}

// Makes the preparation fail partway, looks at what the file kept, removes the obstacle, then lets
// a normal opening finish the work.
TEST_F(SchemaFoyer, AnInterruptedRunIsCompletedAtTheNextOpening) {
  {
    auto base = ouvrir_base_chiffree(chemin_, cle_essai(1));
    ASSERT_TRUE(base);
    // Tables and indexes share one set of names in SQLite, so creating the index objets_lieu fails
    // while a table has that name.
    executer(*base, "CREATE TABLE objets_lieu (x)");
    auto prete = preparer_base_foyer(std::move(*base));
    ASSERT_FALSE(prete);
    EXPECT_EQ(prete.error().texte(), "there is already a table named objets_lieu");
  }
  {
    // Opened without the preparation, which would try to complete the schema before its state
    // could be seen.
    auto base = ouvrir_base_chiffree(chemin_, cle_essai(1));
    ASSERT_TRUE(base);
    // The failing phase is undone as a whole; the one before it stays.
    const auto tables = textes(*base, "SELECT name FROM sqlite_master WHERE type = 'table'");
    // The first two tables come from a phase that was committed. The other three belong to the
    // phase that failed, so they are absent even though the obstacle concerned a single index on
    // objets.
    EXPECT_TRUE(tables.contains("membres"));
    EXPECT_TRUE(tables.contains("plan_rendez_vous"));
    EXPECT_FALSE(tables.contains("journal"));
    EXPECT_FALSE(tables.contains("objets"));
    EXPECT_FALSE(tables.contains("cave_vins"));
    EXPECT_FALSE(base->en_transaction());
    // Still 0: the version is not raised by a run that fails, so the file does not pass for a
    // prepared one.
    EXPECT_EQ(compter(*base, "PRAGMA user_version"), 0);
    // With the obstacle gone, the next opening starts from the tables already committed and must
    // reach the same schema as a new file.
    executer(*base, "DROP TABLE objets_lieu");
  }
  Base base = ouvrir_preparee();
  EXPECT_EQ(textes(base, "SELECT name FROM sqlite_master WHERE type = 'table'"), kTables);
  EXPECT_EQ(index_de(base), kIndex);
  EXPECT_EQ(compter(base, "PRAGMA user_version"), 1);
}

}  // namespace
}  // namespace kavelo::moteur
