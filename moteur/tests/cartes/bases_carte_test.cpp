#include "cartes/bases_carte.hpp"

#include <gtest/gtest.h>

#include "carte_essai.hpp"
#include "dossier_temporaire.hpp"

namespace kavelo::moteur {
namespace {

namespace fs = std::filesystem;
using test_carte::carre;
using test_carte::creer_base_zones;

std::vector<std::string> noms(const std::vector<fs::path>& chemins) {
  std::vector<std::string> n;
  for (const auto& c : chemins) n.push_back(c.filename().string());
  return n;
}

TEST(BasesCarte, ListsTheMainDatabaseThenTheOthersByNameFilesOnly) {
  test::DossierTemporaire dossier;
  const fs::path carte = dossier / "carte";
  fs::create_directories(carte / "lieux-vieux.sqlite");
  for (const char* nom : {"lieux.sqlite", "lieux-fr-nord.sqlite", "lieux-europe.sqlite",
                          "lieux-belgique.sqlite", "lieuxfr.sqlite", "lieux-.sqlite",
                          "Lieux-maj.sqlite", "lieux-fin.sqlite.tmp", "zones-inondables.sqlite"}) {
    test::ecrire(carte / nom, "");
  }
  fs::create_symlink(carte / "lieux-fr-nord.sqlite", carte / "lieux-lien.sqlite");
  test::ecrire(carte / std::string("lieux-\xFF.sqlite"), "");

  EXPECT_EQ(noms(lister_bases_lieux(dossier.chemin())),
            (std::vector<std::string>{"lieux.sqlite", "lieux-.sqlite", "lieux-belgique.sqlite",
                                      "lieux-fr-nord.sqlite"}));
  EXPECT_EQ(noms(lister_bases_carte(dossier.chemin(), "lieux")),
            (std::vector<std::string>{"lieux.sqlite", "lieux-.sqlite", "lieux-belgique.sqlite",
                                      "lieux-europe.sqlite", "lieux-fr-nord.sqlite"}));
  EXPECT_TRUE(lister_bases_carte(dossier.chemin(), "adresses").empty());
}

TEST(BasesCarte, WithoutAMapFolderNothingIsListedAndNoFloodDataOpens) {
  test::DossierTemporaire dossier;
  EXPECT_TRUE(lister_bases_lieux(dossier.chemin()).empty());
  EXPECT_TRUE(lister_bases_carte(dossier.chemin(), "zones-inondables").empty());
  const auto bases = ouvrir_bases_zones_inondables(dossier.chemin());
  ASSERT_FALSE(bases);
  EXPECT_EQ(bases.error().texte(), "aucune base des zones inondables");
}

TEST(BasesCarte, FloodDatabasesThatDoNotAnswerAreLeftOut) {
  test::DossierTemporaire dossier;
  const fs::path carte = dossier / "carte";
  fs::create_directories(carte);
  {
    auto sans_emprises = Base::ouvrir(carte / "zones-inondables.sqlite");
    ASSERT_TRUE(sans_emprises && sans_emprises->executer("CREATE TABLE zones (id)"));
  }
  test::ecrire(carte / "zones-inondables-abime.sqlite", "pas une base SQLite du tout");
  creer_base_zones(carte / "zones-inondables-sud.sqlite",
                   {{1, "debordement", "Le Rhône", "", {carre(4, 43, 1)}}});
  auto bases = ouvrir_bases_zones_inondables(dossier.chemin());
  ASSERT_TRUE(bases) << bases.error().texte();
  ASSERT_EQ(bases->size(), 1u);
  // Opened read-only: nothing can be written through it.
  EXPECT_FALSE((*bases)[0].base().executer("DELETE FROM zones"));
}

TEST(BasesCarte, ElevationTilesCountOnlyOneFolderDown) {
  test::DossierTemporaire dossier;
  const fs::path relief = dossier / "relief";
  EXPECT_FALSE(verifier_relief_installe(relief));  // no folder at all
  fs::create_directories(relief / "alpes" / "profond");
  test::ecrire(relief / "N45E006.hgt", "");
  test::ecrire(relief / "alpes" / "profond" / "N45E007.hgt", "");
  test::ecrire(relief / "alpes" / "N45E006.HGT", "");
  test::ecrire(relief / "alpes" / ".hgt.txt", "");
  EXPECT_FALSE(verifier_relief_installe(relief));
  test::ecrire(relief / "alpes" / "N45E006.hgt", "");
  EXPECT_TRUE(verifier_relief_installe(relief));
}

}  // namespace
}  // namespace kavelo::moteur
