#include "fichier_atomique.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "dossier_temporaire.hpp"

namespace kavelo {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;

TEST(FichierAtomique, WritesCreatesParentsAndLeavesNoTemporary) {
  DossierTemporaire d;
  const fs::path cible = d / "a/b/parametres.json";
  ASSERT_TRUE(ecrire_fichier_atomique(cible, std::string_view("{}\n")));
  EXPECT_EQ(test::lire(cible), "{}\n");
  EXPECT_FALSE(fs::exists(d / "a/b/parametres.json.provisoire"));
  ASSERT_TRUE(ecrire_fichier_atomique(cible, std::string_view("{\"a\": 1}")));
  EXPECT_EQ(test::lire(cible), "{\"a\": 1}");
}

TEST(FichierAtomique, KeepsTheTargetsPermissionsAndMakesNewFilesPrivate) {
  DossierTemporaire d;
  const fs::path nouveau = d / "nouveau";
  ASSERT_TRUE(ecrire_fichier_atomique(nouveau, std::string_view("x")));
  struct stat e{};
  ASSERT_EQ(::stat(nouveau.c_str(), &e), 0);
  EXPECT_EQ(e.st_mode & 0777, 0600u);
  const fs::path existant = d / "existant";
  test::ecrire(existant, "old");
  ::chmod(existant.c_str(), 0640);
  ASSERT_TRUE(ecrire_fichier_atomique(existant, std::string_view("new")));
  ASSERT_EQ(::stat(existant.c_str(), &e), 0);
  EXPECT_EQ(e.st_mode & 0777, 0640u);
}

TEST(FichierAtomique, AFailedWriteLeavesTheOldFileWhole) {
  DossierTemporaire d;
  const fs::path cible = d / "verrou.json";
  test::ecrire(cible, "ancien");
  // A folder where the temporary file should go makes its creation fail.
  fs::create_directories(d / "verrou.json.provisoire");
  auto r = ecrire_fichier_atomique(cible, std::string_view("nouveau"));
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().texte().rfind("écriture de " + (d / "verrou.json.provisoire").string(), 0), 0u);
  EXPECT_EQ(test::lire(cible), "ancien");
}

TEST(FichierAtomique, ARenameOverAFolderFailsWithTheTargetsContext) {
  DossierTemporaire d;
  fs::create_directories(d / "cible/sous");
  auto r = ecrire_fichier_atomique(d / "cible", std::string_view("x"));
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().texte().rfind("écriture de " + (d / "cible").string() + ": ", 0), 0u);
  EXPECT_TRUE(fs::is_directory(d / "cible/sous"));
  // The temporary file written before the failed rename is gone: on a full
  // disk it would keep the space the next attempt needs.
  EXPECT_FALSE(fs::exists(d / "cible.provisoire"));
}

TEST(LireFichier, MissingIsNoneAndContentIsWhole) {
  DossierTemporaire d;
  auto absent = lire_fichier(d / "absent");
  ASSERT_TRUE(absent);
  EXPECT_FALSE(absent->has_value());
  std::string gros(200000, 'z');
  test::ecrire(d / "gros", gros);
  auto lu = lire_fichier(d / "gros");
  ASSERT_TRUE(lu && lu->has_value());
  EXPECT_EQ(std::string((*lu)->begin(), (*lu)->end()), gros);
}

}  // namespace
}  // namespace kavelo
