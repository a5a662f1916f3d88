// Whole-database copies under another key, and the checks that guard them.

#include <gtest/gtest.h>

#include <map>

#include "aide_foyer.hpp"
#include "base/foyer.hpp"
#include "base/schema_foyer.hpp"
#include "chiffrement/chiffrement.hpp"
#include "dossier_temporaire.hpp"

namespace kavelo::moteur {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;
using namespace test_foyer;

// A household database file with a few rows, and what it holds.
Base foyer_rempli(const fs::path& chemin, const Cle32& cle) {
  auto base = ouvrir_base_chiffree(chemin, cle);
  EXPECT_TRUE(base) << base.error().texte();
  // No flush per statement: these files need not survive a power cut.
  executer(*base, "PRAGMA synchronous = OFF");
  auto pret = preparer_base_foyer(std::move(*base));
  EXPECT_TRUE(pret) << pret.error().texte();
  executer(*pret, R"sql(
    INSERT INTO membres (id, prenom, categorie) VALUES (1, 'Aline', 'adulte'), (2, 'Léo', 'enfant');
    INSERT INTO membres_photos VALUES (1, randomblob(5000));
    INSERT INTO reglages VALUES ('territoire', 'fr');
    INSERT INTO habitations (id, nom, role) VALUES (1, 'Maison', 'principal');
  )sql");
  return std::move(*pret);
}

std::map<std::string, std::int64_t> comptes(Base& base) {
  std::map<std::string, std::int64_t> n;
  for (const auto& t : liste(base, "SELECT name FROM sqlite_master WHERE type = 'table'")) {
    n[t] = compter(base, "SELECT count(*) FROM \"" + t + "\"");
  }
  return n;
}

std::vector<std::string> fichiers(const fs::path& dossier) {
  std::vector<std::string> noms;
  for (const auto& e : fs::directory_iterator(dossier))
    noms.push_back(e.path().filename().string());
  std::sort(noms.begin(), noms.end());
  return noms;
}

TEST(BaseEstEnClair, TellsAbsentPlainAndEncryptedFilesApart) {
  DossierTemporaire d;
  {
    auto clair = Base::ouvrir(d / "clair.sqlite");
    ASSERT_TRUE(clair);
    executer(*clair, "CREATE TABLE t(x)");
  }
  foyer_rempli(d / "chiffree.sqlite", cle_essai(1));
  test::ecrire(d / "vide.sqlite", "");
  test::ecrire(d / "dix.sqlite", "0123456789");
  test::ecrire(d / "en-tete.sqlite", std::string("SQLite format 3\0", 16));
  const std::pair<const char*, EtatBase> cas[] = {
      {"absente.sqlite", EtatBase::Absente}, {"clair.sqlite", EtatBase::EnClair},
      {"vide.sqlite", EtatBase::EnClair},    {"en-tete.sqlite", EtatBase::EnClair},
      {"dix.sqlite", EtatBase::Chiffree},    {"chiffree.sqlite", EtatBase::Chiffree},
  };
  for (const auto& [nom, etat] : cas) {
    auto r = base_est_en_clair(d / nom);
    ASSERT_TRUE(r) << nom;
    EXPECT_EQ(*r, etat) << nom;
  }
  test::ecrire(d / "fichier", "x");
  auto r = base_est_en_clair(d / "fichier" / "base.sqlite");
  ASSERT_FALSE(r);
  EXPECT_TRUE(r.error().texte().starts_with("lecture de ")) << r.error().texte();
}

TEST(CopiesBase, ABackupRoundTripsUnderThreeKeys) {
  DossierTemporaire d;
  const fs::path source = d / "foyer.sqlite";
  std::map<std::string, std::int64_t> attendus;
  {
    Base base = foyer_rempli(source, cle_essai(1));
    attendus = comptes(base);
  }
  test::ecrire(d / "export.tmp", "reste d'un export interrompu");
  auto copie = exporter_base_chiffree(source, cle_essai(1), cle_essai(2), d / "export.tmp");
  ASSERT_TRUE(copie) << copie.error().texte();
  EXPECT_EQ(base_est_en_clair(d / "export.tmp").value(), EtatBase::Chiffree);

  const fs::path cible = d / "restaure" / "foyer.sqlite";
  fs::create_directories(cible.parent_path());
  fs::rename(d / "export.tmp", d / "restaure" / "recue");
  auto installe = installer_base_sauvegarde(d / "restaure" / "recue", cle_essai(2), cible, cle_essai(3));
  ASSERT_TRUE(installe) << installe.error().texte();

  // Nothing is left beside the files that matter.
  EXPECT_EQ(fichiers(d.chemin()), (std::vector<std::string>{"foyer.sqlite", "restaure"}));
  EXPECT_EQ(fichiers(cible.parent_path()), std::vector<std::string>{"foyer.sqlite"});

  auto restauree = ouvrir_base_chiffree(cible, cle_essai(3));
  ASSERT_TRUE(restauree) << restauree.error().texte();
  EXPECT_EQ(comptes(*restauree), attendus);
  EXPECT_EQ(*lire_version_schema(*restauree), kVersionSchemaFoyer);
  EXPECT_EQ(liste(*restauree, "PRAGMA quick_check"), std::vector<std::string>{"ok"});
  // Triggers came along: the restored copy keeps stamping rows.
  executer(*restauree, "INSERT INTO cave_vins DEFAULT VALUES");
  EXPECT_EQ(compter(*restauree, "SELECT count(*) FROM synchro_lignes WHERE tab = 'cave_vins'"), 1);
}

TEST(CopiesBase, AFailedRestoreLeavesNothingBehindAndTheDestinationAsItWas) {
  DossierTemporaire d;
  auto octets = [&]() -> std::optional<Octets> {
    foyer_rempli(d / "source.sqlite", cle_essai(1));
    if (!exporter_base_chiffree(d / "source.sqlite", cle_essai(1), cle_essai(2), d / "t"))
      return std::nullopt;
    Octets o = test::lire_octets(d / "t");
    fs::remove(d / "t");
    return o;
  }();
  ASSERT_TRUE(octets);
  fs::remove(d / "source.sqlite");
  foyer_rempli(d / "foyer.sqlite", cle_essai(3));
  const std::string avant = empreinte_fichier(d / "foyer.sqlite");

  Octets abime = *octets;
  for (std::size_t i = 5000; i < 5100; ++i) abime[i] ^= 0x5A;
  struct Cas {
    const char* nom;
    Octets octets;
    Cle32 cle;
    std::string debut;  // the error text begins so
  };
  const std::vector<Cas> cas = {
      {"wrong key", *octets, cle_essai(9),
       "base de la sauvegarde illisible: Clé incorrecte, ou base non chiffrée ou endommagée."},
      {"not a database", Octets(4096, 0x41), cle_essai(2), "base de la sauvegarde illisible"},
      {"damaged pages", abime, cle_essai(2), "base de la sauvegarde endommagée : "},
  };
  for (const Cas& c : cas) {
    test::ecrire(d / "recue", std::string_view(reinterpret_cast<const char*>(c.octets.data()), c.octets.size()));
    auto r = installer_base_sauvegarde(d / "recue", c.cle, d / "foyer.sqlite", cle_essai(3));
    ASSERT_FALSE(r) << c.nom;
    EXPECT_TRUE(r.error().texte().starts_with(c.debut)) << c.nom << ": " << r.error().texte();
    EXPECT_EQ(fichiers(d.chemin()), std::vector<std::string>{"foyer.sqlite"}) << c.nom;
    EXPECT_EQ(empreinte_fichier(d / "foyer.sqlite"), avant) << c.nom;
  }
  // With no destination at all, none is made.
  test::ecrire(d / "recue", std::string_view(reinterpret_cast<const char*>(octets->data()), octets->size()));
  auto r = installer_base_sauvegarde(d / "recue", cle_essai(9), d / "neuve.sqlite", cle_essai(3));
  ASSERT_FALSE(r);
  EXPECT_EQ(fichiers(d.chemin()), std::vector<std::string>{"foyer.sqlite"});
}

TEST(CopiesBase, ACopyReplacesALeftoverAndKeepsTheSchemaVersion) {
  DossierTemporaire d;
  Base base = foyer_rempli(d / "foyer.sqlite", cle_essai(1));
  executer(base, "PRAGMA user_version = 1");
  test::ecrire(d / "copie.sqlite", "ancienne copie");
  test::ecrire(d / "copie.sqlite.provisoire", "reste");
  ASSERT_TRUE(copier_base_chiffree(base, d / "copie.sqlite", cle_essai(4)));
  // The open household file has its write-ahead log beside it.
  EXPECT_EQ(fichiers(d.chemin()), (std::vector<std::string>{"copie.sqlite", "foyer.sqlite", "foyer.sqlite-shm", "foyer.sqlite-wal"}));
  auto copie = ouvrir_base_chiffree(d / "copie.sqlite", cle_essai(4));
  ASSERT_TRUE(copie) << copie.error().texte();
  EXPECT_EQ(*lire_version_schema(*copie), 1);
  EXPECT_EQ(comptes(*copie), comptes(base));
  EXPECT_FALSE(ouvrir_base_chiffree(d / "copie.sqlite", cle_essai(1)));

  auto refus = copier_base_chiffree(base, d / "co\xFFpie.sqlite", cle_essai(4));
  ASSERT_FALSE(refus);
  EXPECT_EQ(refus.error().texte(), "chemin de la base non UTF-8");
  // Inside a transaction SQLite cannot copy: the destination stays as it was.
  executer(base, "BEGIN");
  EXPECT_FALSE(copier_base_chiffree(base, d / "copie.sqlite", cle_essai(5)));
  executer(base, "ROLLBACK");
  EXPECT_TRUE(ouvrir_base_chiffree(d / "copie.sqlite", cle_essai(4)));
  EXPECT_EQ(fichiers(d.chemin()), (std::vector<std::string>{"copie.sqlite", "foyer.sqlite", "foyer.sqlite-shm", "foyer.sqlite-wal"}));
}

TEST(CopiesBase, TheCheckComparesEveryTablesRows) {
  DossierTemporaire d;
  Base base = foyer_rempli(d / "foyer.sqlite", cle_essai(1));
  executer(base,
           "CREATE TABLE \"dit \"\"x\"\"\" (v); INSERT INTO \"dit \"\"x\"\"\" VALUES (1), (2);");
  ASSERT_TRUE(exporter_vers_chiffree(base, d / "copie.sqlite", cle_essai(2)));
  ASSERT_TRUE(verifier_copie_chiffree(base, d / "copie.sqlite", cle_essai(2)));

  executer(base, "DELETE FROM \"dit \"\"x\"\"\" WHERE v = 1");
  auto ecart = verifier_copie_chiffree(base, d / "copie.sqlite", cle_essai(2));
  ASSERT_FALSE(ecart);
  EXPECT_EQ(ecart.error().texte(), "table dit \"x\" : 1 lignes dans la source, 2 dans la copie");

  executer(base, "INSERT INTO \"dit \"\"x\"\"\" VALUES (1); CREATE TABLE nouvelle (v)");
  auto absente = verifier_copie_chiffree(base, d / "copie.sqlite", cle_essai(2));
  ASSERT_FALSE(absente);
  EXPECT_TRUE(
      absente.error().texte().starts_with("table nouvelle absente de la copie: no such table"))
      << absente.error().texte();

  auto mauvaise_cle = verifier_copie_chiffree(base, d / "copie.sqlite", cle_essai(3));
  ASSERT_FALSE(mauvaise_cle);
  EXPECT_EQ(mauvaise_cle.error().texte(), kCleIncorrecte);
  // Checking a copy that does not exist does not make one.
  EXPECT_FALSE(verifier_copie_chiffree(base, d / "rien.sqlite", cle_essai(2)));
  EXPECT_FALSE(fs::exists(d / "rien.sqlite"));
}

TEST(CopiesBase, APlainDatabaseMovesIntoEncryptedForm) {
  DossierTemporaire d;
  {
    auto clair = Base::ouvrir(d / "clair.sqlite");
    ASSERT_TRUE(clair);
    executer(*clair, "PRAGMA synchronous = OFF");
    auto pret = preparer_base_foyer(std::move(*clair));
    ASSERT_TRUE(pret) << pret.error().texte();
    executer(*pret, "INSERT INTO membres (prenom, categorie) VALUES ('Aline', 'adulte')");
    ASSERT_TRUE(exporter_vers_chiffree(*pret, d / "chiffree.sqlite", cle_essai(6)));
  }
  EXPECT_EQ(*base_est_en_clair(d / "chiffree.sqlite"), EtatBase::Chiffree);
  EXPECT_TRUE(controler_base_chiffree(d / "clair.sqlite", d / "chiffree.sqlite", cle_essai(6)));

  {
    auto clair = Base::ouvrir(d / "clair.sqlite");
    executer(*clair, "INSERT INTO reglages VALUES ('x', 'y')");
  }
  auto r = controler_base_chiffree(d / "clair.sqlite", d / "chiffree.sqlite", cle_essai(6));
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().texte(), "table reglages : 1 lignes avant chiffrement, 0 après");
  EXPECT_EQ(controler_base_chiffree(d / "clair.sqlite", d / "chiffree.sqlite", cle_essai(7))
                .error()
                .texte(),
            kCleIncorrecte);
  EXPECT_FALSE(controler_base_chiffree(d / "absente.sqlite", d / "chiffree.sqlite", cle_essai(6)));
  EXPECT_FALSE(fs::exists(d / "absente.sqlite"));
}

TEST(CopiesBase, ARestoredDatabaseGetsANewDeviceNumber) {
  DossierTemporaire d;
  std::int64_t avant = 0;
  {
    Base base = foyer_rempli(d / "foyer.sqlite", cle_essai(1));
    executer(base, "UPDATE synchro_horloge SET appareil = 12345");
    avant = compter(base, "SELECT lamport FROM synchro_horloge");
  }
  ASSERT_TRUE(nouveau_numero_appareil(d / "foyer.sqlite", cle_essai(1)));
  auto base = ouvrir_base_chiffree(d / "foyer.sqlite", cle_essai(1));
  ASSERT_TRUE(base);
  EXPECT_EQ(compter(*base,
                    "SELECT count(*) FROM synchro_horloge WHERE appareil != 12345 AND "
                    "appareil BETWEEN 1 AND 9007199254740990"),
            1);
  EXPECT_EQ(compter(*base, "SELECT lamport FROM synchro_horloge"), avant);

  // A database without the sync clock is left as it is.
  {
    auto autre = ouvrir_base_chiffree(d / "autre.sqlite", cle_essai(2));
    executer(*autre, "CREATE TABLE t(x)");
  }
  const std::string empreinte = empreinte_fichier(d / "autre.sqlite");
  ASSERT_TRUE(nouveau_numero_appareil(d / "autre.sqlite", cle_essai(2)));
  EXPECT_EQ(empreinte_fichier(d / "autre.sqlite"), empreinte);
  EXPECT_EQ(nouveau_numero_appareil(d / "autre.sqlite", cle_essai(3)).error().texte(),
            kCleIncorrecte);
}

}  // namespace
}  // namespace kavelo::moteur
