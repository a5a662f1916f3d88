#include "chiffrement/copie_chiffree.hpp"

#include <gtest/gtest.h>

#include "aide_foyer.hpp"
#include "base/foyer.hpp"
#include "base/schema_foyer.hpp"
#include "base/sql.hpp"
#include "chiffrement/chiffrement.hpp"
#include "dossier_temporaire.hpp"

namespace kavelo::moteur {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;
using test::ecrire;
using test_foyer::cle_essai;
using test_foyer::compter;
using test_foyer::empreinte_fichier;
using test_foyer::executer;
using test_foyer::liste;

TEST(BaseEstEnClair, TellsAbsentPlainAndEncryptedFilesApart) {
  DossierTemporaire d;
  {
    auto clair = Base::ouvrir(d / "clair.sqlite");
    ASSERT_TRUE(clair);
    ASSERT_TRUE(clair->executer("CREATE TABLE t(x)"));
    auto chiffree = ouvrir_base_chiffree(d / "chiffree.sqlite", cle_essai(1));
    ASSERT_TRUE(chiffree);
    ASSERT_TRUE(chiffree->executer("CREATE TABLE t(x)"));
  }
  ecrire(d / "vide.sqlite", "");
  ecrire(d / "court.sqlite", "SQLite format");
  ecrire(d / "en-tete-seul.sqlite", std::string("SQLite format 3\0", 16));

  struct Cas {
    std::string nom;
    EtatBase attendu;
  };
  const std::vector<Cas> cas = {
      {"absente.sqlite", EtatBase::Absente},   {"clair.sqlite", EtatBase::EnClair},
      {"vide.sqlite", EtatBase::EnClair},      {"en-tete-seul.sqlite", EtatBase::EnClair},
      {"chiffree.sqlite", EtatBase::Chiffree}, {"court.sqlite", EtatBase::Chiffree},
  };
  for (const auto& c : cas) {
    auto r = base_est_en_clair(d / c.nom);
    ASSERT_TRUE(r) << c.nom;
    EXPECT_EQ(*r, c.attendu) << c.nom;
  }
  fs::create_directory(d / "dossier.sqlite");
  auto dossier = base_est_en_clair(d / "dossier.sqlite");
  ASSERT_FALSE(dossier);
  EXPECT_EQ(dossier.error().texte(), "Is a directory");
  ecrire(d / "fichier", "x");
  auto sous_fichier = base_est_en_clair(d / "fichier" / "base.sqlite");
  ASSERT_FALSE(sous_fichier);
  EXPECT_TRUE(sous_fichier.error().texte().starts_with("lecture de "))
      << sous_fichier.error().texte();
}

// A plain household database as an earlier version left it.
void creer_foyer_en_clair(const fs::path& chemin) {
  fs::create_directories(chemin.parent_path());
  auto base = Base::ouvrir(chemin);
  ASSERT_TRUE(base);
  auto prete = preparer_base_foyer(std::move(*base));
  ASSERT_TRUE(prete) << prete.error().texte();
  executer(
      *prete,
      "INSERT INTO membres(prenom, categorie) VALUES ('Maëlle', 'adulte'), ('Ewen', 'enfant'), "
      "('Pixel', 'animal')");
  executer(*prete,
           "INSERT INTO stock_articles(categorie, nom, quantite, unite) VALUES ('eau', "
           "'Bidons d''eau', 24, 'L')");
  // Full-text tables and their shadow tables travel too.
  executer(
      *prete,
      "CREATE VIRTUAL TABLE notes_fts USING fts5(texte, tokenize='unicode61 remove_diacritics 2')");
  executer(*prete,
           "INSERT INTO notes_fts(texte) VALUES ('réserve d''eau potable'), ('lampe frontale')");
}

struct Photo {
  std::vector<std::string> tables;
  std::vector<std::int64_t> lignes;
  std::int64_t version = -1;
};

Photo photographier(Base& base) {
  Photo p;
  p.tables = liste(base, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
  for (const auto& t : p.tables)
    p.lignes.push_back(compter(base, "SELECT count(*) FROM \"" + t + "\""));
  p.version = compter(base, "PRAGMA user_version");
  return p;
}

std::vector<std::string> fichiers(const fs::path& dossier) {
  std::vector<std::string> noms;
  for (const auto& e : fs::directory_iterator(dossier)) noms.push_back(e.path().filename());
  std::ranges::sort(noms);
  return noms;
}

class ChiffrerBase : public ::testing::Test {
 protected:
  DossierTemporaire d;
  // A name that means something in a URI.
  fs::path chemin = d / "foyer ?#%" / "foyer.sqlite";
  fs::path copie = fs::path(chemin.string() + ".chiffrement");
  fs::path clair = fs::path(chemin.string() + ".clair");
  Cle32 cle = cle_essai(4);

  Photo photo_en_clair() {
    auto base = Base::ouvrir(chemin, false);
    EXPECT_TRUE(base);
    return photographier(*base);
  }
  void verifier_chiffree(const Photo& attendue) {
    EXPECT_EQ(base_est_en_clair(chemin).value(), EtatBase::Chiffree);
    {
      auto base = ouvrir_base_chiffree(chemin, cle);
      ASSERT_TRUE(base) << base.error().texte();
      const Photo p = photographier(*base);
      EXPECT_EQ(p.tables, attendue.tables);
      EXPECT_EQ(p.lignes, attendue.lignes);
      EXPECT_EQ(p.version, attendue.version);
      EXPECT_EQ(
          test_foyer::textes(*base, "SELECT texte FROM notes_fts WHERE notes_fts MATCH 'reserve'"),
          std::set<std::string>{"réserve d'eau potable"});
    }
    // Once closed, a household in WAL leaves neither its log nor its index.
    EXPECT_EQ(fichiers(chemin.parent_path()), std::vector<std::string>{"foyer.sqlite"});
  }
};

TEST_F(ChiffrerBase, APlainDatabaseBecomesOneEncryptedFileWithTheSameTablesRowsAndVersion) {
  creer_foyer_en_clair(chemin);
  const Photo avant = photo_en_clair();
  ASSERT_EQ(avant.version, kVersionSchemaFoyer);
  ASSERT_GT(avant.tables.size(), 10u);
  ASSERT_TRUE(chiffrer_base_en_place(chemin, cle));
  verifier_chiffree(avant);
  // Nothing left to do the next time.
  const std::string empreinte = empreinte_fichier(chemin);
  ASSERT_TRUE(chiffrer_base_en_place(chemin, cle));
  EXPECT_EQ(empreinte_fichier(chemin), empreinte);
}

// A plain household stopped with saves still in its log, as a power cut
// leaves it: the log's rows are encrypted with the rest, and no log in the
// clear stays beside the encrypted file.
TEST_F(ChiffrerBase, SavesStillInThePlainLogAreEncryptedAndTheLogIsGone) {
  creer_foyer_en_clair(chemin);
  const fs::path instantane = d / "instantane";
  fs::create_directories(instantane);
  {
    auto base = Base::ouvrir(chemin, false);
    ASSERT_TRUE(base);
    executer(*base, "PRAGMA wal_autocheckpoint = 0");
    executer(*base, "INSERT INTO membres(prenom, categorie) VALUES ('Soizic', 'adulte')");
    ASSERT_TRUE(fs::exists(chemin.string() + "-wal"));
    // The files as they are on disk at the cut, before any checkpoint.
    fs::copy_file(chemin, instantane / "foyer.sqlite");
    fs::copy_file(chemin.string() + "-wal", instantane / "foyer.sqlite-wal");
  }
  fs::remove_all(chemin.parent_path());
  fs::create_directories(chemin.parent_path());
  fs::copy_file(instantane / "foyer.sqlite", chemin);
  fs::copy_file(instantane / "foyer.sqlite-wal", chemin.string() + "-wal");

  ASSERT_TRUE(chiffrer_base_en_place(chemin, cle));
  EXPECT_EQ(fichiers(chemin.parent_path()), std::vector<std::string>{"foyer.sqlite"});
  auto chiffree = ouvrir_base_chiffree(chemin, cle);
  ASSERT_TRUE(chiffree) << chiffree.error().texte();
  EXPECT_EQ(compter(*chiffree, "SELECT count(*) FROM membres WHERE prenom = 'Soizic'"), 1);
}

TEST_F(ChiffrerBase, AnyUserVersionIsKept) {
  fs::create_directories(chemin.parent_path());
  {
    auto base = Base::ouvrir(chemin);
    executer(*base, "CREATE TABLE t(x); INSERT INTO t VALUES (1); PRAGMA user_version = 42;");
    executer(*base,
             "CREATE VIRTUAL TABLE notes_fts USING fts5(texte, tokenize='unicode61 "
             "remove_diacritics 2');"
             "INSERT INTO notes_fts VALUES ('réserve d''eau potable')");
  }
  const Photo avant = photo_en_clair();
  ASSERT_TRUE(chiffrer_base_en_place(chemin, cle));
  verifier_chiffree(avant);
}

TEST_F(ChiffrerBase, EachInterruptedStateEndsEncryptedWithNothingLost) {
  // The states a move can be stopped in, made as the move makes them.
  enum class Arret {
    AvantRenommage,
    ApresPremierRenommage,
    AvantEffacement,
    CopieDouteuse,
    SansCopie
  };
  for (const Arret arret : {Arret::AvantRenommage, Arret::ApresPremierRenommage,
                            Arret::AvantEffacement, Arret::CopieDouteuse, Arret::SansCopie}) {
    fs::remove_all(chemin.parent_path());
    creer_foyer_en_clair(chemin);
    const Photo avant = photo_en_clair();
    {
      auto source = Base::ouvrir(chemin, false);
      ASSERT_TRUE(exporter_vers_chiffree(*source, copie, cle));
    }
    switch (arret) {
      case Arret::AvantRenommage:
        break;
      case Arret::ApresPremierRenommage:
        fs::rename(chemin, clair);
        break;
      case Arret::AvantEffacement:
        fs::rename(chemin, clair);
        fs::rename(copie, chemin);
        break;
      case Arret::CopieDouteuse: {
        auto c = ouvrir_base_chiffree(copie, cle);
        executer(*c, "DELETE FROM membres WHERE prenom = 'Ewen'");
        fs::rename(chemin, clair);
        break;
      }
      case Arret::SansCopie:
        fs::remove(copie);
        fs::rename(chemin, clair);
        break;
    }
    auto r = chiffrer_base_en_place(chemin, cle);
    ASSERT_TRUE(r) << static_cast<int>(arret) << ": " << r.error().texte();
    SCOPED_TRACE(static_cast<int>(arret));
    verifier_chiffree(avant);
  }
}

TEST_F(ChiffrerBase, TwoPlainFilesAreLeftForAPersonToDecide) {
  creer_foyer_en_clair(chemin);
  fs::copy_file(chemin, clair);
  const std::string e1 = empreinte_fichier(chemin);
  const std::string e2 = empreinte_fichier(clair);
  auto r = chiffrer_base_en_place(chemin, cle);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().texte(),
            chemin.string() + " et " + clair.string() +
                " sont tous deux en clair : à départager à la main avant de chiffrer.");
  EXPECT_EQ(empreinte_fichier(chemin), e1);
  EXPECT_EQ(empreinte_fichier(clair), e2);
}

TEST_F(ChiffrerBase, AnEncryptedFileTheKeyCannotReadKeepsThePlainOneBesideIt) {
  creer_foyer_en_clair(chemin);
  ASSERT_TRUE(chiffrer_base_en_place(chemin, cle));
  creer_foyer_en_clair(clair);
  auto r = chiffrer_base_en_place(chemin, cle_essai(5));
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().texte(), chemin.string() + " n'a pas pu être relue après chiffrement: " +
                                   std::string(kCleIncorrecte));
  EXPECT_TRUE(fs::exists(clair));
}

TEST_F(ChiffrerBase, NoDatabaseAndEncryptedDatabasesAreLeftAlone) {
  fs::create_directories(chemin.parent_path());
  ecrire(copie, "reste d'une copie");
  ASSERT_TRUE(chiffrer_base_en_place(chemin, cle));
  EXPECT_TRUE(fichiers(chemin.parent_path()).empty());

  {
    auto base = ouvrir_base_chiffree(chemin, cle_essai(9));  // even under another key
    executer(*base, "CREATE TABLE t(x)");
  }
  const std::string empreinte = empreinte_fichier(chemin);
  ecrire(copie, "reste d'une copie");
  ASSERT_TRUE(chiffrer_base_en_place(chemin, cle));
  EXPECT_EQ(empreinte_fichier(chemin), empreinte);
  EXPECT_FALSE(fs::exists(copie));
}

TEST_F(ChiffrerBase, TheCheckNamesTheTableThatDiffers) {
  creer_foyer_en_clair(chemin);
  {
    auto source = Base::ouvrir(chemin, false);
    ASSERT_TRUE(exporter_vers_chiffree(*source, copie, cle));
  }
  ASSERT_TRUE(controler_base_chiffree(chemin, copie, cle));
  {
    auto c = ouvrir_base_chiffree(copie, cle);
    executer(*c, "DELETE FROM membres WHERE prenom = 'Pixel'");
  }
  auto r = controler_base_chiffree(chemin, copie, cle);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().texte(), "table membres : 3 lignes avant chiffrement, 2 après");
  auto mauvaise_cle = controler_base_chiffree(chemin, copie, cle_essai(8));
  ASSERT_FALSE(mauvaise_cle);
  EXPECT_EQ(mauvaise_cle.error().texte(), kCleIncorrecte);
}

}  // namespace
}  // namespace kavelo::moteur
