#include "poste_radio/identite.hpp"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "dossier_temporaire.hpp"

namespace kavelo::moteur::poste_radio {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;
using test::ecrire;
using test::lire;

TEST(IdentitePoste, IsMadeOnceCompactAndThenOnlyRead) {
  DossierTemporaire d;
  const auto radio = d / "radio";
  const auto n = lire_identite(radio);
  EXPECT_NE(n, 0u);
  const auto texte = lire(radio / "identite.json");
  EXPECT_EQ(texte, "{\"noeud\":" + std::to_string(n) + "}");
  EXPECT_EQ(std::distance(fs::directory_iterator(radio), fs::directory_iterator()), 1);
  EXPECT_EQ(lire_identite(radio), n);
  EXPECT_EQ(lire(radio / "identite.json"), texte);
}

TEST(IdentitePoste, KeepsAGoodFileAndReplacesABadOne) {
  struct Cas {
    const char* texte;
    std::optional<std::uint32_t> garde;
  };
  const std::vector<Cas> cas = {
      {"{\"noeud\":12}", 12},
      {"[ 3000000000 ]", 3000000000U},
      {" {\"autre\":[1,{}],\"noeud\":4294967295}\n", 4294967295U},
      {"{\"noeud\":0}", std::nullopt},
      {"{\"noeud\":4294967296}", std::nullopt},
      {"{\"noeud\":12} x", std::nullopt},
      {"{\"noeud\":-1}", std::nullopt},
      {"{\"noeud\":1.5}", std::nullopt},
      {"{\"noeud\":1e3}", std::nullopt},
      {"{\"noeud\":\"12\"}", std::nullopt},
      {"{\"noeud\":12,\"noeud\":12}", std::nullopt},
      {"{}", std::nullopt},
      {"\xff", std::nullopt},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.texte);
    DossierTemporaire d;
    ecrire(d / "identite.json", c.texte);
    const auto n = lire_identite(d.chemin());
    if (c.garde) {
      EXPECT_EQ(n, *c.garde);
      EXPECT_EQ(lire(d / "identite.json"), c.texte);
    } else {
      EXPECT_NE(n, 0u);
      EXPECT_EQ(lire(d / "identite.json"), "{\"noeud\":" + std::to_string(n) + "}");
    }
    EXPECT_FALSE(fs::exists(d / "identite.provisoire"));
  }
}

TEST(IdentitePoste, AReadOnlyFolderStillGivesANumberForThisRun) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
  DossierTemporaire d;
  fs::create_directories(d / "radio");
  fs::permissions(d / "radio", fs::perms::owner_read | fs::perms::owner_exec);
  const auto a = lire_identite(d / "radio");
  const auto b = lire_identite(d / "radio");
  fs::permissions(d / "radio", fs::perms::owner_all);
  EXPECT_NE(a, 0u);
  EXPECT_NE(b, 0u);
  EXPECT_FALSE(fs::exists(d / "radio" / "identite.json"));
}

}  // namespace
}  // namespace kavelo::moteur::poste_radio
