#include "effacement/effacement_fichiers.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "dossier_temporaire.hpp"
#include "sans_privileges.hpp"

namespace kavelo::moteur {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;

constexpr std::uintmax_t kMio = 1024 * 1024;

TEST(EffacerArborescence, OverwritesFilesUpTo64MiBThenDeletesThemAndKeepsTheRootFolder) {
  DossierTemporaire d;
  const fs::path exports = d / "exports";
  test::remplir(exports / "inventaire.csv", 10 * kMio, 'i');
  test::remplir(exports / "carte.pmtiles", 100 * kMio, 'c');
  test::remplir(exports / "juste.bin", 64 * kMio, 'j');
  test::ecrire(exports / "sous" / "dossier" / "note.txt", "Rendez-vous au lavoir");
  fs::create_directories(d / "liens");
  for (const char* nom : {"inventaire.csv", "carte.pmtiles", "juste.bin"})
    fs::create_hard_link(exports / nom, d / "liens" / nom);

  BilanEffacement bilan;
  effacer_arborescence(exports, true, bilan);

  EXPECT_TRUE(fs::is_directory(exports));
  EXPECT_TRUE(fs::is_empty(exports));
  EXPECT_EQ(bilan.fichiers, 4u);
  EXPECT_TRUE(bilan.avertissements().empty());
  // 10 MiB and exactly 64 MiB: zeros; 100 MiB: deleted as it was.
  EXPECT_TRUE(test::que_des_zeros(d / "liens" / "inventaire.csv"));
  EXPECT_TRUE(test::que_des_zeros(d / "liens" / "juste.bin"));
  const auto grand = test::lire_octets(d / "liens" / "carte.pmtiles");
  ASSERT_EQ(grand.size(), 100 * kMio);
  EXPECT_EQ(grand.front(), 'c');
  EXPECT_EQ(grand.back(), 'c');

  // Without the root flag the folder itself goes.
  BilanEffacement encore;
  effacer_arborescence(d / "liens", false, encore);
  EXPECT_FALSE(fs::exists(d / "liens"));
  EXPECT_EQ(encore.fichiers, 3u);
}

TEST(EffacerArborescence, LinksAreDeletedNeverFollowedAndAMissingPathIsNothing) {
  DossierTemporaire d;
  test::ecrire(d / "ailleurs" / "garde.txt", "à garder");
  fs::create_directories(d / "radio");
  fs::create_directory_symlink(d / "ailleurs", d / "radio" / "vers-ailleurs");
  fs::create_symlink(d / "ailleurs" / "garde.txt", d / "radio" / "lien.txt");
  BilanEffacement bilan;
  effacer_arborescence(d / "radio", true, bilan);
  effacer_arborescence(d / "absent", true, bilan);
  EXPECT_TRUE(fs::is_empty(d / "radio"));
  EXPECT_EQ(test::lire(d / "ailleurs" / "garde.txt"), "à garder");
  EXPECT_EQ(bilan.fichiers, 2u);
  EXPECT_TRUE(bilan.avertissements().empty());
}

// Each warning on a line of its own, then the count of files deleted.
std::string rendre(const BilanEffacement& bilan) {
  std::string texte;
  for (const auto& a : bilan.avertissements()) texte += a + "\n";
  return texte + "fichiers=" + std::to_string(bilan.fichiers) + "\n";
}

TEST(EffacerArborescence, AFileThatCannotGoIsOneWarningAndEverythingElseGoes) {
  DossierTemporaire d;
  const fs::path radio = d / "radio";
  // As an ordinary user: root deletes from a read-only folder.
  const auto issue = test::executer_sans_root(d.chemin(), [&](int sortie) {
    test::ecrire(radio / "messages.jsonl", "F4KVL");
    test::ecrire(radio / "bloque" / "contacts.json", "Maëlle");
    test::ecrire(radio / "zz.json", "x");
    fs::permissions(radio / "bloque", fs::perms::owner_read | fs::perms::owner_exec);
    BilanEffacement bilan;
    effacer_arborescence(radio, true, bilan);
    const std::string texte = rendre(bilan);
    return ::write(sortie, texte.data(), texte.size()) == static_cast<ssize_t>(texte.size()) ? 0
                                                                                             : 1;
  });
  ASSERT_EQ(issue.statut, 0);
  // The file in the read-only folder, then that folder, which is not empty.
  const std::string attendu_debut = (radio / "bloque" / "contacts.json").string() + " : ";
  EXPECT_EQ(issue.sortie.rfind(attendu_debut, 0), 0u) << issue.sortie;
  EXPECT_NE(issue.sortie.find("\n" + (radio / "bloque").string() + " : "), std::string::npos)
      << issue.sortie;
  EXPECT_NE(issue.sortie.find("\nfichiers=2\n"), std::string::npos) << issue.sortie;
  EXPECT_EQ(std::count(issue.sortie.begin(), issue.sortie.end(), '\n'), 3);
  EXPECT_FALSE(fs::exists(radio / "messages.jsonl"));
  EXPECT_FALSE(fs::exists(radio / "zz.json"));
  EXPECT_TRUE(fs::exists(radio / "bloque" / "contacts.json"));
}

TEST(BilanEffacement, WarningsComeInTheAnswersOrderWhateverStepWroteThem) {
  BilanEffacement bilan;
  bilan.avertir(RangAvertissement::Parametres, "Paramètres : a");
  bilan.avertir(RangAvertissement::Arborescence, "/x : b");
  bilan.avertir(RangAvertissement::NouvelleBase, "Nouvelle base du foyer : c");
  bilan.avertir(RangAvertissement::Coffre, "coffre.cle : d");
  bilan.avertir(RangAvertissement::Arborescence, "/y : e");
  bilan.avertir(RangAvertissement::FermetureBase, "Fermeture de la base du foyer : f");
  EXPECT_EQ(bilan.avertissements(),
            (std::vector<std::string>{"coffre.cle : d", "/x : b", "/y : e",
                                      "Fermeture de la base du foyer : f",
                                      "Nouvelle base du foyer : c", "Paramètres : a"}));
}

TEST(FichiersCoffre, TheFourVaultFilesGoOverwrittenAndTheMarkComesAndGoes) {
  DossierTemporaire d;
  for (const char* nom :
       {"coffre.json", "coffre.json.provisoire", "coffre.cle", "coffre.cle.provisoire"})
    test::ecrire(d / nom, std::string(32, 'k'));
  test::ecrire(d / "verrou.json", "{}");
  fs::create_hard_link(d / "coffre.cle", d / "copie.cle");
  ASSERT_TRUE(effacer_fichiers_coffre(d.chemin()));
  for (const char* nom :
       {"coffre.json", "coffre.json.provisoire", "coffre.cle", "coffre.cle.provisoire"})
    EXPECT_FALSE(fs::exists(d / nom)) << nom;
  EXPECT_TRUE(test::que_des_zeros(d / "copie.cle"));
  EXPECT_TRUE(fs::exists(d / "verrou.json"));
  EXPECT_TRUE(effacer_fichiers_coffre(d.chemin()));  // nothing left: no failure

  EXPECT_FALSE(marque_effacement_presente(d.chemin()));
  ASSERT_TRUE(poser_marque_effacement(d.chemin()));
  EXPECT_TRUE(marque_effacement_presente(d.chemin()));
  EXPECT_FALSE(fs::exists(d / "effacement-en-cours.provisoire"));
  retirer_marque_effacement(d.chemin());
  EXPECT_FALSE(marque_effacement_presente(d.chemin()));
}

}  // namespace
}  // namespace kavelo::moteur
