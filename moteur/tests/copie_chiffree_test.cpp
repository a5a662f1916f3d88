#include "copie_chiffree.hpp"

#include <gtest/gtest.h>

#include "chiffrement.hpp"
#include "dossier_temporaire.hpp"
#include "sql.hpp"

namespace kavelo::moteur {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;
using test::ecrire;

TEST(BaseEstEnClair, TellsAbsentPlainAndEncryptedFilesApart) {
  DossierTemporaire d;
  {
    auto clair = Base::ouvrir(d / "clair.sqlite");
    ASSERT_TRUE(clair);
    ASSERT_TRUE(clair->executer("CREATE TABLE t(x)"));
    auto chiffree = Base::ouvrir(d / "chiffree.sqlite");
    ASSERT_TRUE(chiffree);
    Cle32 k;
    k.data()[0] = 1;
    ASSERT_TRUE(chiffree->definir_cle(cle_base_sqlcipher(k)));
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
  EXPECT_TRUE(sous_fichier.error().texte().starts_with("lecture de ")) << sous_fichier.error().texte();
}

}  // namespace
}  // namespace kavelo::moteur
