// Child processes with their output streams in files.
#include "lancement_processus.hpp"

#include <gtest/gtest.h>

#include "dossier_temporaire.hpp"

namespace kavelo::plateforme {
namespace {

TEST(LancementProcessus, StandardErrorAsADuplicateOfStandardOutputKeepsBothInOrder) {
  test::DossierTemporaire d;
  const auto journal = d / "outil.log";
  test::ecrire(journal, "ancien contenu bien plus long que la suite\n");
  LancementProcessus l{"/bin/sh",
                       {"-c", "echo un; echo deux >&2; echo trois; echo quatre >&2"},
                       {},
                       {},
                       journal};
  l.erreurs_sur_sortie = true;
  auto p = lancer_processus(l);
  ASSERT_TRUE(p) << p.error().texte();
  auto fin = p->attendre();
  ASSERT_TRUE(fin);
  EXPECT_EQ(fin->code, 0);
  EXPECT_EQ(test::lire(journal), "un\ndeux\ntrois\nquatre\n");
}

TEST(LancementProcessus, TwoOpensOfOneFileKeepTheirOwnOffsets) {
  // Without the option the two streams are opened apart: the error file is
  // appended to, standard output truncated.
  test::DossierTemporaire d;
  test::ecrire(d / "erreurs.log", "avant\n");
  LancementProcessus l{"/bin/sh", {"-c", "echo sortie; echo erreur >&2"}, {}, d / "erreurs.log",
                       d / "sortie.log"};
  auto p = lancer_processus(l);
  ASSERT_TRUE(p);
  ASSERT_TRUE(p->attendre());
  EXPECT_EQ(test::lire(d / "sortie.log"), "sortie\n");
  EXPECT_EQ(test::lire(d / "erreurs.log"), "avant\nerreur\n");
}

}  // namespace
}  // namespace kavelo::plateforme
