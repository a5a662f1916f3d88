// Files of a folder the household fills, reached only from inside it: a
// real folder with links planted the ways a stranger would plant them.
#include "dossier_borne.hpp"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "dossier_temporaire.hpp"

namespace kavelo {
namespace {

namespace fs = std::filesystem;

std::string lire_descripteur_borne(int fd) {
  std::string t;
  char morceau[256];
  ssize_t n;
  while ((n = ::read(fd, morceau, sizeof morceau)) > 0) t.append(morceau, static_cast<std::size_t>(n));
  ::close(fd);
  return t;
}

TEST(DossierBorne, OnlyWhatLiesInsideTheFolderIsOpened) {
  test::DossierTemporaire racine;
  const fs::path carte = racine / "carte";
  test::ecrire(carte / "tuiles" / "france.pmtiles", "carte");
  test::ecrire(racine / "secret.txt", "secret");
  fs::create_symlink("tuiles/france.pmtiles", carte / "interne.pmtiles");
  fs::create_symlink("../secret.txt", carte / "relatif.pmtiles");
  fs::create_symlink(racine / "secret.txt", carte / "absolu.pmtiles");
  fs::create_symlink("..", carte / "parent");
  fs::create_symlink("/", carte / "racine");
  struct Cas {
    std::string relatif;
    std::string contenu;  // empty: refused
  };
  for (const Cas& c : {Cas{"tuiles/france.pmtiles", "carte"}, Cas{"interne.pmtiles", "carte"},
                       Cas{"tuiles/../interne.pmtiles", "carte"}, Cas{"relatif.pmtiles", ""},
                       Cas{"absolu.pmtiles", ""}, Cas{"parent/secret.txt", ""}, Cas{"../secret.txt", ""},
                       Cas{"racine" + (racine / "secret.txt").string(), ""},
                       Cas{(racine / "secret.txt").string(), ""}, Cas{"absent.pmtiles", ""}}) {
    SCOPED_TRACE(c.relatif);
    const int fd = ouvrir_dans_dossier(carte, c.relatif);
    if (c.contenu.empty()) {
      EXPECT_LT(fd, 0);
      if (fd >= 0) ::close(fd);
      EXPECT_FALSE(fichier_dans_dossier(carte, carte / c.relatif));
      continue;
    }
    ASSERT_GE(fd, 0) << std::strerror(errno);
    EXPECT_EQ(lire_descripteur_borne(fd), c.contenu);
    EXPECT_TRUE(fichier_dans_dossier(carte, carte / c.relatif));
  }
  // A folder is no file; a path that was never under the folder is refused.
  EXPECT_FALSE(fichier_dans_dossier(carte, carte / "tuiles"));
  EXPECT_FALSE(fichier_dans_dossier(carte, racine / "secret.txt"));
}

}  // namespace
}  // namespace kavelo
